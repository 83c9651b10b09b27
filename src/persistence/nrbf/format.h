// The .NET Remoting Binary Format (MS-NRBF), as far as our files use it.
//
// A record class takes part by naming itself and listing its members, in the file's order:
//
//   static constexpr std::string_view kClassName = "ME_RoomData";
//   void Members(auto& visit) { visit("posx", posx); visit("posz", posz); }
//
// A member is a bool, an int32_t, a float, a string, a vector (an array) or a `List`. `std::optional` is null when
// empty; without it, null reads as empty.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kessfall::nrbf {

/// The file is not what it should be.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Stored as the base library's generic list, where a plain vector is stored as an array.
template <class T>
struct List : std::vector<T> {
  using std::vector<T>::vector;
  List(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

template <class T>
concept Record = requires {
  T::kClassName;
};

inline constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";

using ObjectId = int32_t;

enum class RecordType : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClass = 4,
  kClass = 5,
  kString = 6,
  kArray = 7,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  kFewNulls = 13,
  kManyNulls = 14,
  kPrimitiveArray = 15,
  kStringArray = 17,
};

enum class BinaryType : uint8_t {
  kPrimitive,
  kString,
  kObject,
  kSystemClass,
  kClass,
  kObjectArray,
  kStringArray,
  kPrimitiveArray,
};

enum class Primitive : uint8_t { kNone = 0, kBoolean = 1, kInt32 = 8, kSingle = 11 };

template <class T>
inline constexpr Primitive kPrimitiveOf = Primitive::kNone;
template <>
inline constexpr Primitive kPrimitiveOf<bool> = Primitive::kBoolean;
template <>
inline constexpr Primitive kPrimitiveOf<int32_t> = Primitive::kInt32;
template <>
inline constexpr Primitive kPrimitiveOf<float> = Primitive::kSingle;

template <class T>
concept PrimitiveValue = kPrimitiveOf<T>
!= Primitive::kNone;

}  // namespace kessfall::nrbf
