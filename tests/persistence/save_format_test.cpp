/*
 * Checks the save format from both sides. Levels written by EncodeLevel must come back equal from
 * DecodeLevel, while files spelled out record by record with the File builder reach layouts and
 * faults of their own. Refusals must arrive as FormatError, and for the hostile files the message
 * is compared too, so that a file turned away for a different reason does not pass.
 */
#include "persistence/save_format.h"

#include "persistence/nrbf/format.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

using nrbf::FormatError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

LevelSaveable Example() {
  LevelSaveable level;
  level.SaveVersion = kSaveVersion;
  level.SaveTime = "01/02/2030 03:04:05";
  level.achievements = {"tesla", "008"};
  // The long RoomID takes 302 bytes, as ñ is two in UTF-8, so its length no longer fits the
  // format's single seven-bit byte. Fields left out here test that defaults survive as well.
  level.ots_list = {
      {.id = "room2", .RoomID = "room2_62020", .EventState = -3, .posX = 61.5f, .rotW = 1, .roomShape = 2},
      {.id = "cup", .RoomID = std::string(300, 'a') + "ñ"}};
  level.items = {{.id = 0, .str = "clipboard", .used = true, .clipboardItems = {{"doc173", ""}}}, {.id = 1}};
  level.ntf = {{.activated = true}, {.zrn173OnMe = true}};
  level.ZRN1025states = {0, 1.5f, 0, 0, 0, 6};
  level.ntf_announc = {true, false, true};
  level.originalSeed = "NO";
  level.firstEnterToHCZ = true;
  return level;
}

/// Spells out a file by hand.
class File {
 public:
  // The stream header: root id 1, header id -1, version 1.0. The object with id 1 is therefore
  // what gets read as the level.
  File() { Byte(0).Int(1).Int(-1).Int(1).Int(0); }

  File& Byte(int value) { return Raw(std::string(1, static_cast<char>(value))); }
  // Copies the number as it lies in memory, which matches the format on a little-endian machine.
  File& Int(int32_t value) { return Raw({reinterpret_cast<const char*>(&value), sizeof value}); }
  // The length is one byte, so this serves texts up to 127 bytes; a longer one needs its length
  // spelled out through Byte.
  File& Text(std::string_view text) { return Byte(static_cast<int>(text.size())).Raw(text); }
  /// Begins the root, with one member, which is declared as any object.
  File& Root(std::string_view member) {
    // Ends just before the member's value, which the caller has to write next.
    return Byte(5).Int(1).Text("SaveLoad+LevelSaveable").Int(1).Text(member).Byte(2).Int(2);
  }
  /// A list of `size` whose array has the id `items`.
  File& List(int id, int items, int size) {
    Byte(4).Int(id).Text("System.Collections.Generic.List`1[[T]]").Int(2).Text("_items").Text("_size");
    // Declares _items as an object and _size as a 32-bit integer, then gives a reference to the
    // array and the size. The array itself must follow.
    return Byte(2).Byte(0).Byte(8).Byte(9).Int(items).Int(size);
  }
  File& Raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
  }
  std::string End() { return Byte(11).bytes_; }

 private:
  std::string bytes_;
};

TEST(SaveFormat, WhatIsWrittenIsReadBack) {
  EXPECT_EQ(DecodeLevel(EncodeLevel(Example())), Example());
  EXPECT_EQ(DecodeLevel(EncodeLevel({})), LevelSaveable());
}

TEST(SaveFormat, ReadsForwardReferencesSharedStringsAndPaddedLists) {
  File file;
  file.Root("achievements").Byte(9).Int(3).List(3, 4, 2);
  // The array has 8 places: a reference to string 5, string 5 itself, a run of 2 nulls and a run
  // of 4. The reference comes before its string, and the list's size of 2 cuts the nulls off.
  file.Byte(17).Int(4).Int(8).Byte(9).Int(5).Byte(6).Int(5).Text("pd").Byte(13).Byte(2).Byte(14).Int(4);
  EXPECT_THAT(*DecodeLevel(file.End()).achievements, ElementsAre("pd", "pd"));
}

TEST(SaveFormat, RefusesEveryShortenedFile) {
  const std::string whole = EncodeLevel(Example());
  for (size_t size = 0; size < whole.size(); size += 7) {
    EXPECT_THROW(DecodeLevel(whole.substr(0, size)), FormatError) << size;
  }
  // Steps of seven may miss the last byte, the end record, so its loss is tried separately.
  EXPECT_THROW(DecodeLevel(whole.substr(0, whole.size() - 1)), FormatError);
}

TEST(SaveFormat, RefusesHostileFiles) {
  File nested;
  // Each array holds one value, the next array, which makes 999 levels.
  for (int id = 1; id < 1000; ++id) nested.Byte(17).Int(id).Int(1);

  File repeating;
  repeating.Root("achievements").Byte(9).Int(3).List(3, 4, 2000).Byte(17).Int(4).Int(2000);
  for (int i = 0; i < 2000; ++i) repeating.Byte(9).Int(5);
  // The two length bytes give 7 + 7 bits, 0x3fff or 16383. Referred to 2000 times, the string
  // would grow to over 32 million bytes from a file of about 26 thousand.
  repeating.Byte(6).Int(5).Byte(0xff).Byte(0x7f).Raw(std::string(0x3fff, 'a'));

  const std::pair<std::string, const char*> cases[] = {
      {File().Byte(17).Int(1).Int(0x7fffffff).Byte(14).Int(0x7fffffff).End(), "more values than bytes"},
      {File().Byte(15).Int(1).Int(-1).Byte(8).End(), "more values than bytes"},
      {File().Byte(17).Int(1).Int(2).Byte(13).Byte(3).End(), "too long"},
      {File().Byte(4).Int(1).Text("System.Diagnostics.Process").Int(0).End(), "none of ours"},
      {File().Byte(1).Int(1).Int(7).End(), "never described"},
      {File().Byte(6).Int(1).Text("a").Byte(6).Int(1).Text("b").End(), "one id"},
      {File().Byte(6).Int(1).Text("not a level").End(), "wrong type"},
      {File().Root("ots_list").Byte(9).Int(9).End(), "leads nowhere"},
      {File().Root("ots_list").Byte(9).Int(1).End(), "no list"},
      {File().Root("ots_list").List(3, 4, -1).Byte(17).Int(4).Int(0).End(), "longer than its array"},
      {File().Root("ots_list").List(3, 4, 1).Byte(17).Int(4).Int(1).Byte(9).Int(1).End(), "wrong class"},
      {nested.End(), "nested too deeply"},
      {repeating.End(), "repeats itself"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { DecodeLevel(hostile.first); }, ThrowsMessage<FormatError>(HasSubstr(hostile.second)));
  }
}

}  // namespace
}  // namespace kessfall
