/*
 * Copies a parsed `Graph` into typed records. `ReadRoot` starts at the root object, and the
 * overload of `Read` chosen by each member's type follows references, checks the stored type and
 * recurses into elements and nested records. Texts, elements and records are paid for from one
 * allowance that lasts for the reader's whole life.
 */
#pragma once

#include <optional>
#include <string>

#include "persistence/nrbf/graph.h"

namespace kessfall::nrbf {

/// Fills our records from a file. A member that the file lacks keeps its value; anything else amiss is a `FormatError`.
class Reader {
 public:
  Reader(std::string_view bytes, std::span<const std::string_view> knownClasses)
      : graph_(Parse(bytes, knownClasses)), allowance_(bytes.size() * kMostGrowth) {}

  template <Record T>
  T ReadRoot() {
    T root;
    Read(Reference{graph_.root}, root);
    return root;
  }

 private:
  /// Many references may lead to one large object. This bounds what copying it each time can add up to.
  static constexpr size_t kMostGrowth = 64;

  template <class T>
  static const T& As(const auto& variant) {
    if (const T* value = std::get_if<T>(&variant)) return *value;
    throw FormatError("a member is of the wrong type");
  }

  template <class T>
  const T& Follow(const Value& value) const {
    const auto object = graph_.objects.find(As<Reference>(value).id);
    if (object == graph_.objects.end()) throw FormatError("a reference leads nowhere");
    return As<T>(object->second);
  }

  static bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

  void Spend(size_t cost) {
    if (cost > allowance_) throw FormatError("it repeats itself too much");
    allowance_ -= cost;
  }

  template <PrimitiveValue T>
  void Read(const Value& value, T& number) {
    // A null here throws; a number that may be null must be a `std::optional`.
    number = As<T>(value);
  }

  void Read(const Value& value, std::string& text) {
    if (!IsNull(value)) text = Follow<std::string>(value);
    Spend(text.size());
  }

  template <class T>
  void Read(const Value& value, std::optional<T>& optional) {
    if (!IsNull(value)) Read(value, optional.emplace());
  }

  template <class T>
  void Read(const Value& value, std::vector<T>& array) {
    if (!IsNull(value)) ReadElements(Follow<Array>(value), array);
  }

  // The generic list keeps a backing array that may be larger than its contents, so only the first
  // `_size` of `_items` count: with 5 elements in an array of 8, the last 3 are ignored.
  template <class T>
  void Read(const Value& value, List<T>& list) {
    if (IsNull(value)) return;
    const auto& instance = Follow<Instance>(value);
    const Value* items = instance.Find("_items");
    const Value* size = instance.Find("_size");
    if (!items || !size) throw FormatError("a list is no list");
    const std::span<const Value> room = Follow<Array>(*items);
    // A negative size turns into a huge one here, and fails the test below.
    const auto count = static_cast<size_t>(As<int32_t>(*size));
    if (count > room.size()) throw FormatError("a list is longer than its array");
    ReadElements(room.first(count), list);
  }

  template <Record T>
  void Read(const Value& value, T& record) {
    const auto& instance = Follow<Instance>(value);
    if (instance.layout->name != T::kClassName) throw FormatError("an object is of the wrong class");
    Spend(instance.values.size());
    // Members are matched by name, so their order in the file doesn't matter.
    const auto visit = [&](std::string_view name, auto& member) {
      if (const Value* stored = instance.Find(name)) Read(*stored, member);
    };
    record.Members(visit);
  }

  template <class T>
  void ReadElements(std::span<const Value> values, std::vector<T>& elements) {
    // Paid before anything is copied, so an array beyond the allowance is refused without
    // allocating for it.
    Spend(values.size() * sizeof(T));
    elements.clear();
    for (const Value& value : values) {
      T element{};
      Read(value, element);
      elements.push_back(std::move(element));
    }
  }

  Graph graph_;
  size_t allowance_;
};

}  // namespace kessfall::nrbf
