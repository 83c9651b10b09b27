#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "facility/generation/layout.h"

namespace kessfall {

/// Where the named rooms go: slot i of a shape is the i-th room of that shape to be placed.
class ForcedRooms {
 public:
  /// Fills the table for a layout. It takes one draw.
  ForcedRooms(const Layout& layout, RandomStream& random);

  /// Empty for a room that is to be chosen by weight.
  std::string_view NameAt(RoomShape shape, int slot) const;

 private:
  /// A name, and how far through its zone's rooms of the shape it wants to be.
  struct Wish {
    std::string_view name;
    float share;
  };

  void NameLightZone(RandomStream& random);
  void NameHeavyZone();
  void NameEntranceZone();

  int FirstSlot(RoomShape shape, ZoneIndex zone) const;
  int SlotAt(RoomShape shape, ZoneIndex zone, float share) const;
  /// Replaces whatever the slot holds.
  void Put(RoomShape shape, int slot, std::string_view name);
  void Put(RoomShape shape, ZoneIndex zone, std::initializer_list<Wish> wishes);
  /// Gives each name the first free slot of the zone from the one it wishes for.
  void Reserve(RoomShape shape, ZoneIndex zone, std::initializer_list<Wish> wishes);
  bool SetRoom(std::string_view name, RoomShape shape, int pos, int minPos, int maxPos);

  decltype(Layout::counts) counts_;
  int MaxRooms = 49;
  std::array<std::vector<std::string_view>, kShapeCodes> MapRoom;
};

}  // namespace kessfall
