#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

namespace kessfall {

class Component;

/// A class of component that content and the driver can name.
struct ComponentType {
  std::string_view name;
  std::type_index id;
  std::unique_ptr<Component> (*create)();

  /// Null if there is none.
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index id);

  template <class T>
  static bool Register(std::string_view name) {
    Add({name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
    return true;
  }

 private:
  static void Add(const ComponentType& type);
};

}  // namespace kessfall

/// Goes in the component's source file, and makes the class known by its name.
#define KESSFALL_COMPONENT(Class) \
  [[maybe_unused]] static const bool kRegistered##Class = ::kessfall::ComponentType::Register<Class>(#Class)
