/*
 * Writes records in the binary serialization format of .NET. The constructor puts the header and
 * the library, the root object follows, and Finish then works through the queue of objects that so
 * far were only referred to. Objects take their ids from one counter, lastId_, and described_
 * remembers which classes already have their layout in the bytes.
 */
#include "persistence/nrbf/writer.h"

#include <fmt/format.h>

namespace kessfall::nrbf {
namespace {

constexpr std::string_view kStringClass =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

}  // namespace

Writer::Writer(std::string_view library) : library_(library) {
  constexpr int32_t kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;
  Put(RecordType::kHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
  Put(RecordType::kLibrary, kLibraryId);
  PutText(library);
}

std::string Writer::Finish() {
  // A job may queue more jobs while it runs. Adding to the back of a deque leaves its front
  // element in place, and the job is popped only after it returns.
  for (; !pending_.empty(); pending_.pop_front()) pending_.front()();
  Put(RecordType::kEnd);
  return std::move(bytes_);
}

// The length, in bytes, goes first, seven bits at a time from the lowest, with the top bit set
// while more follow: 300 becomes 0xAC, 0x02.
void Writer::PutText(std::string_view text) {
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
  Put(static_cast<uint8_t>(length));
  bytes_ += text;
}

void Writer::WriteValue(const std::string& text) {
  Put(RecordType::kString, ++lastId_);
  PutText(text);
}

void Writer::PutTypeDetails(const Type& type) {
  if (type.primitive != Primitive::kNone) Put(type.primitive);
  if (!type.className.empty()) PutText(type.className);
  if (type.kind == BinaryType::kClass) Put(kLibraryId);
}

// A later object of a class names the first one by id instead of repeating the layout.
bool Writer::BeginKnownClass(ObjectId id, std::string_view name) {
  const auto first = described_.find(name);
  if (first != described_.end()) Put(RecordType::kClassWithId, id, first->second);
  return first != described_.end();
}

void Writer::BeginNewClass(ObjectId id, const Type& type, const std::vector<Member>& members) {
  const bool isOurs = type.kind == BinaryType::kClass;
  described_.emplace(type.className, id);
  Put(isOurs ? RecordType::kClass : RecordType::kSystemClass, id);
  PutText(type.className);
  Put(static_cast<int32_t>(members.size()));
  // Names, kinds and details each stand together for all members, so the three loops can't be
  // merged.
  for (const Member& member : members) PutText(member.name);
  for (const Member& member : members) Put(member.type.kind);
  for (const Member& member : members) PutTypeDetails(member.type);
  if (isOurs) Put(kLibraryId);
}

void Writer::BeginArray(ObjectId id, const Type& element, size_t length) {
  const auto count = static_cast<int32_t>(length);
  if (element.kind == BinaryType::kPrimitive) {
    Put(RecordType::kPrimitiveArray, id, count, element.primitive);
  } else if (element.kind == BinaryType::kString) {
    Put(RecordType::kStringArray, id, count);
  } else {
    constexpr uint8_t kPlainRow = 0;
    constexpr int32_t kRank = 1;
    Put(RecordType::kArray, id, kPlainRow, kRank, count, element.kind);
    PutTypeDetails(element);
  }
}

// An array of ME_RoomData is named ME_RoomData[] and counts as a class of our library.
Writer::Type Writer::ArrayOf(const Type& element) {
  if (element.kind == BinaryType::kPrimitive) return {BinaryType::kPrimitiveArray, element.primitive};
  if (element.kind == BinaryType::kString) return {BinaryType::kStringArray};
  return {.kind = BinaryType::kClass, .className = element.className + "[]"};
}

Writer::Type Writer::ListOf(const Type& element) const {
  const std::string argument = element.kind == BinaryType::kString ? std::string(kStringClass)
                                                                   : fmt::format("{}, {}", element.className, library_);
  return {.kind = BinaryType::kSystemClass, .className = fmt::format("{}{}]]", kListClassPrefix, argument)};
}

}  // namespace kessfall::nrbf
