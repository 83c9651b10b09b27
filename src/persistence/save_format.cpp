/*
 * Joins the records to the NRBF writer and reader, giving the one its library name and the other
 * the class names.
 */
#include "persistence/save_format.h"

#include <array>

#include "persistence/nrbf/reader.h"
#include "persistence/nrbf/writer.h"

namespace kessfall {
namespace {

// The writer keeps only a view of this text, so it must outlive the write.
constexpr std::string_view kLibrary = "Kessfall, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

constexpr std::array kClasses = {LevelSaveable::kClassName, SaveableLevelObject::kClassName,
                                 SaveableCellData::kClassName, NTF_save::kClassName, ME_RoomData::kClassName};

// Carries the root's class name but a single member, so ReadRoot can take the version from a root
// whose other members differ.
struct VersionOnly {
  static constexpr std::string_view kClassName = LevelSaveable::kClassName;

  int32_t SaveVersion = 0;

  void Members(auto& visit) { visit("SaveVersion", SaveVersion); }
};

}  // namespace

std::string EncodeLevel(const LevelSaveable& level) { return nrbf::Writer::Write(level, kLibrary); }

LevelSaveable DecodeLevel(std::string_view bytes) { return nrbf::Reader(bytes, kClasses).ReadRoot<LevelSaveable>(); }

int32_t DecodeSaveVersion(std::string_view bytes) {
  return nrbf::Reader(bytes, kClasses).ReadRoot<VersionOnly>().SaveVersion;
}

}  // namespace kessfall
