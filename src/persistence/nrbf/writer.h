#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "persistence/nrbf/format.h"

namespace kessfall::nrbf {

/// Writes one of our records, and all that it holds, as a file.
class Writer {
 public:
  /// `library` is the full name of the library that our record classes are said to come from.
  template <Record T>
  static std::string Write(const T& root, std::string_view library) {
    Writer writer(library);
    writer.WriteObject(kRootId, root);
    return writer.Finish();
  }

 private:
  static constexpr ObjectId kRootId = 1;
  static constexpr ObjectId kLibraryId = 2;

  struct Type {
    BinaryType kind;
    Primitive primitive = Primitive::kNone;
    std::string className;
  };

  struct Member {
    std::string_view name;
    Type type;
  };

  explicit Writer(std::string_view library);
  std::string Finish();

  template <class... T>
  void Put(T... values) {
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }
  void PutText(std::string_view text);
  void PutTypeDetails(const Type& type);
  /// For a class that has been described, begins an object and returns true.
  bool BeginKnownClass(ObjectId id, std::string_view name);
  void BeginNewClass(ObjectId id, const Type& type, const std::vector<Member>& members);
  void BeginArray(ObjectId id, const Type& element, size_t length);
  static Type ArrayOf(const Type& element);
  Type ListOf(const Type& element) const;

  // The pointers only choose the overload.
  template <PrimitiveValue T>
  Type TypeOf(const T*) const {
    return {BinaryType::kPrimitive, kPrimitiveOf<T>};
  }
  Type TypeOf(const std::string*) const { return {BinaryType::kString}; }
  template <Record T>
  Type TypeOf(const T*) const {
    return {.kind = BinaryType::kClass, .className = std::string(T::kClassName)};
  }
  template <class T>
  Type TypeOf(const std::optional<T>*) const {
    return TypeOf<T>();
  }
  template <class T>
  Type TypeOf(const std::vector<T>*) const {
    return ArrayOf(TypeOf<T>());
  }
  template <class T>
  Type TypeOf(const List<T>*) const {
    return ListOf(TypeOf<T>());
  }
  template <class T>
  Type TypeOf() const {
    return TypeOf(static_cast<const T*>(nullptr));
  }

  /// Numbers and strings stand where they are used. Anything else is referred to there, and follows later.
  template <class T>
  void WriteValue(const T& value) {
    if constexpr (PrimitiveValue<T>) {
      Put(value);
    } else {
      Put(RecordType::kReference, ++lastId_);
      pending_.push_back([this, id = lastId_, &value] { WriteObject(id, value); });
    }
  }
  void WriteValue(const std::string& text);
  template <class T>
  void WriteValue(const std::optional<T>& optional) {
    optional ? WriteValue(*optional) : Put(RecordType::kNull);
  }

  template <Record T>
  void WriteObject(ObjectId id, const T& record) {
    // `Members` serves reading too, so it isn't const.
    T& members = const_cast<T&>(record);
    if (!BeginKnownClass(id, T::kClassName)) {
      std::vector<Member> layout;
      const auto describe = [&](std::string_view name, const auto& member) {
        layout.push_back({name, TypeOf(&member)});
      };
      members.Members(describe);
      BeginNewClass(id, TypeOf<T>(), layout);
    }
    const auto write = [this](std::string_view, const auto& member) { this->WriteValue(member); };
    members.Members(write);
  }

  template <class T>
  void WriteObject(ObjectId id, const std::vector<T>& array) {
    BeginArray(id, TypeOf<T>(), array.size());
    for (const T& element : array) WriteValue(element);
  }

  template <class T>
  void WriteObject(ObjectId id, const List<T>& list) {
    const Type type = TypeOf(&list);
    const std::vector<T>& items = list;
    if (!BeginKnownClass(id, type.className)) {
      BeginNewClass(id, type,
                    {{"_items", TypeOf(&items)}, {"_size", TypeOf<int32_t>()}, {"_version", TypeOf<int32_t>()}});
    }
    WriteValue(items);
    Put(static_cast<int32_t>(items.size()), int32_t{0});
  }

  std::string_view library_;
  std::string bytes_;
  ObjectId lastId_ = kLibraryId;
  std::map<std::string, ObjectId, std::less<>> described_;  ///< The first object of each class.
  std::deque<std::function<void()>> pending_;
};

}  // namespace kessfall::nrbf
