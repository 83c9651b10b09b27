/*
 * Parses the bytes of a file into a `Graph` of plain values in one forward pass. `Parser` takes
 * bytes off the front of `rest_`; each object becomes an entry in the graph's table under its id,
 * and a nested object leaves a `Reference` in the value that held it. Class layouts are kept by
 * the id of the object that first described them, so that later objects can share them. References
 * are not resolved here, since one may point to an object further on. Malformed input ends the
 * parse with a `FormatError`.
 */
#include "persistence/nrbf/graph.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kessfall::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they are");

constexpr int kDeepestNesting = 32;
constexpr int32_t kMajorVersion = 1;

void Require(bool holds, const char* fault) {
  if (!holds) throw FormatError(fault);
}

class Parser {
 public:
  Parser(std::string_view bytes, std::span<const std::string_view> knownClasses)
      : rest_(bytes), knownClasses_(knownClasses), valuesLeft_(bytes.size()) {}

  Graph Parse() {
    Require(Read<RecordType>() == RecordType::kHeader, "it has no header");
    graph_.root = Read<ObjectId>();
    Read<int32_t>();
    Require(Read<int32_t>() == kMajorVersion && Read<int32_t>() == 0, "it is of another version of the format");
    for (RecordType type = NextRecord(); type != RecordType::kEnd; type = NextRecord()) ReadObject(type, 0);
    return std::move(graph_);
  }

 private:
  // Every read goes through here, so this one check keeps the parser within the file. The view
  // points into the caller's bytes, and is copied by whoever keeps it.
  std::string_view Take(size_t size) {
    Require(size <= rest_.size(), "it is cut short");
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  /// Its length comes first, seven bits a byte.
  std::string ReadText() {
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Five bytes at most, with shifts 0 to 28. The bytes AC 02 give 0x2C + (2 << 7) = 300, and
      // the clear top bit of 02 ends the length.
      Require(shift <= 28, "a text's length does not end");
      const auto byte = Read<uint8_t>();
      length |= uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return std::string(Take(length));
    }
  }

  /// A run of nulls takes a few bytes however long it is, so counts are charged against the size of the whole file.
  size_t Afford(int64_t count) {
    // The negative test must come first, as the cast would turn -1 into a huge number. In a file
    // of 1000 bytes, an array of 600 leaves 400 for everything after it.
    Require(count >= 0 && static_cast<size_t>(count) <= valuesLeft_, "it holds more values than bytes");
    valuesLeft_ -= count;
    return count;
  }

  /// A library may be announced before any record. Our classes are known by their names alone.
  RecordType NextRecord() {
    while (true) {
      const auto type = Read<RecordType>();
      if (type != RecordType::kLibrary) return type;
      Read<ObjectId>();
      ReadText();
    }
  }

  Primitive ReadPrimitiveType() {
    const auto type = Read<Primitive>();
    Require(type == Primitive::kBoolean || type == Primitive::kInt32 || type == Primitive::kSingle,
            "it has a kind of number that we never write");
    return type;
  }

  /// Reads the details that follow a type.
  Primitive ReadTypeDetails(BinaryType type) {
    Require(type <= BinaryType::kPrimitiveArray, "a member is of an unknown type");
    if (type == BinaryType::kPrimitive) return ReadPrimitiveType();
    // These details are read just to move past them: such a member is stored as a record of its
    // own, so `kNone` is returned.
    if (type == BinaryType::kPrimitiveArray) ReadPrimitiveType();
    if (type == BinaryType::kSystemClass || type == BinaryType::kClass) ReadText();
    if (type == BinaryType::kClass) Read<ObjectId>();
    return Primitive::kNone;
  }

  std::shared_ptr<const ClassLayout> ReadLayout(bool isSystemClass) {
    ClassLayout layout{.name = ReadText()};
    Require(
        isSystemClass ? layout.name.starts_with(kListClassPrefix) : std::ranges::count(knownClasses_, layout.name) > 0,
        "it has a class that is none of ours");
    const size_t count = Afford(Read<int32_t>());
    for (size_t i = 0; i < count; ++i) layout.members.push_back(ReadText());
    // All the type bytes stand together ahead of the details, so `Take(count)` removes them before
    // the first `ReadTypeDetails` runs.
    for (const char type : Take(count)) layout.primitives.push_back(ReadTypeDetails(static_cast<BinaryType>(type)));
    if (!isSystemClass) Read<ObjectId>();
    return std::make_shared<const ClassLayout>(std::move(layout));
  }

  /// `typeOf(i)` says which of the values are written bare, with no record round them.
  template <class TypeOf>
  std::vector<Value> ReadValues(int64_t count, const TypeOf& typeOf, int depth) {
    // A new `Value` is null, so a run of nulls needs no more than a step forward: with 5 values
    // and a run of 3 at index 1, `i` becomes 4.
    std::vector<Value> values(Afford(count));
    for (size_t i = 0; i < values.size();) {
      if (typeOf(i) != Primitive::kNone) {
        values[i] = ReadPrimitive(typeOf(i));
        ++i;
        continue;
      }
      const RecordType type = NextRecord();
      if (const size_t nulls = ReadNulls(type)) {
        Require(nulls <= values.size() - i, "a run of nulls is too long");
        i += nulls;
      } else {
        values[i++] = Reference{type == RecordType::kReference ? Read<ObjectId>() : ReadObject(type, depth + 1)};
      }
    }
    return values;
  }

  Value ReadPrimitive(Primitive type) {
    if (type == Primitive::kBoolean) return Read<uint8_t>() != 0;
    if (type == Primitive::kInt32) return Read<int32_t>();
    return Read<float>();
  }

  /// 0 if the record is not a null.
  size_t ReadNulls(RecordType type) {
    if (type != RecordType::kFewNulls && type != RecordType::kManyNulls) return type == RecordType::kNull;
    const int32_t count = type == RecordType::kFewNulls ? Read<uint8_t>() : Read<int32_t>();
    Require(count > 0, "a run of nulls is empty");
    return count;
  }

  Instance ReadInstance(RecordType type, ObjectId id, int depth) {
    Instance instance;
    if (type == RecordType::kClassWithId) {
      // The object's own id is already read; this is the id of an earlier object of the same
      // class.
      const auto earlier = layouts_.find(Read<ObjectId>());
      Require(earlier != layouts_.end(), "an object's class was never described");
      instance.layout = earlier->second;
    } else {
      // Stored before the values are read, since an object nested in them may refer to this
      // layout.
      instance.layout = layouts_[id] = ReadLayout(type == RecordType::kSystemClass);
    }
    const std::vector<Primitive>& types = instance.layout->primitives;
    instance.values = ReadValues(
        std::ssize(types), [&](size_t i) { return types[i]; }, depth);
    return instance;
  }

  Array ReadArray(RecordType type, int depth) {
    if (type == RecordType::kArray)
      Require(Read<uint8_t>() == 0 && Read<int32_t>() == 1, "an array is not a plain row");
    const auto length = Read<int32_t>();
    const Primitive element = type == RecordType::kArray            ? ReadTypeDetails(Read<BinaryType>())
                              : type == RecordType::kPrimitiveArray ? ReadPrimitiveType()
                                                                    : Primitive::kNone;
    return ReadValues(
        length, [element](size_t) { return element; }, depth);
  }

  ObjectId ReadObject(RecordType type, int depth) {
    // Arrays and instances recurse through `ReadValues`, so this limits the depth of the call
    // stack.
    Require(depth <= kDeepestNesting, "its objects are nested too deeply");
    const auto id = Read<ObjectId>();
    // The entry is made before the contents are read, so a nested object can't reuse the id. A
    // `std::map` keeps `entry` valid while nested objects add their own.
    const auto [entry, isNew] = graph_.objects.try_emplace(id);
    Require(isNew, "two objects have one id");
    switch (type) {
      case RecordType::kString:
        entry->second = ReadText();
        return id;
      case RecordType::kClass:
      case RecordType::kSystemClass:
      case RecordType::kClassWithId:
        entry->second = ReadInstance(type, id, depth);
        return id;
      case RecordType::kArray:
      case RecordType::kPrimitiveArray:
      case RecordType::kStringArray:
        entry->second = ReadArray(type, depth);
        return id;
      default:
        throw FormatError("it has a kind of record that we never write");
    }
  }

  std::string_view rest_;
  std::span<const std::string_view> knownClasses_;
  size_t valuesLeft_;
  std::map<ObjectId, std::shared_ptr<const ClassLayout>> layouts_;
  Graph graph_;
};

}  // namespace

const Value* Instance::Find(std::string_view member) const {
  // `values` runs parallel to the layout's members, so the index of the name is also the index of
  // the value.
  const auto found = std::ranges::find(layout->members, member);
  return found == layout->members.end() ? nullptr : &values[found - layout->members.begin()];
}

Graph Parse(std::string_view bytes, std::span<const std::string_view> knownClasses) {
  return Parser(bytes, knownClasses).Parse();
}

}  // namespace kessfall::nrbf
