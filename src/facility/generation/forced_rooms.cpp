/*
 * Decides which named rooms a facility gets and at which slot. For each shape, slots run through
 * the zones in order, as many per zone as the layout has rooms, and a share of the zone's count
 * picks a slot within it. Put writes its name even over another, while Reserve goes on to a free
 * slot, so the order of the calls settles who wins.
 */
#include "facility/generation/forced_rooms.h"

#include <algorithm>
#include <numeric>

#include "platform/core/log.h"

namespace kessfall {

ForcedRooms::ForcedRooms(const Layout& layout, RandomStream& random) : counts_(layout.counts) {
  // One more than the shape with the most rooms has, all zones together: totals of 12, 30 and 9
  // give 31.
  for (const auto& zones : counts_) MaxRooms = std::max(MaxRooms, 1 + std::reduce(zones.begin(), zones.end()));
  for (auto& slots : MapRoom) slots.resize(MaxRooms);
  NameLightZone(random);
  NameHeavyZone();
  NameEntranceZone();
}

// clang-format off
void ForcedRooms::NameLightZone(RandomStream& random) {
  Put(ROOM1, 0, "start");
  Reserve(ROOM1, kLightZone, {{"roompj", 0.1f}, {"room178", 0.2f}, {"914", 0.3f}, {"room1archive", 0.5f},
                              {"room205", 0.6f}});
  Put(ROOM2, 0, "room2closets");
  Reserve(ROOM2, kLightZone, {{"room2testroom2", 0.1f}, {"room2zrns", 0.2f}, {"room2storage", 0.3f},
                              {"room2test1074", 0.35f}, {"room2gw_b", 0.4f}, {"room2sl", 0.5f}, {"room012", 0.55f},
                              {"room2zrns2", 0.6f}, {"room1123", 0.7f}, {"room2elevator", 0.85f}});
  Put(ROOM2C, kLightZone, {{"lockroom", 0}, {"room1162", 0.5f}});
  Put(ROOM3, kLightZone, {{"room3storage", random.Range(0.2f, 0.8f)}});
  Put(ROOM4, kLightZone, {{"room4info", 0.3f}});
}

void ForcedRooms::NameHeavyZone() {
  // Earlier names have first claim. With four dead ends, room079 gets slot 0 of the zone, room106
  // is pushed to 1, 008 to 2 and room035 to 3, and coffin finds none.
  Reserve(ROOM1, kHeavyZone, {{"room079", 0.15f}, {"room106", 0.1f}, {"008", 0.4f}, {"room035", 0.5f},
                              {"coffin", 0.7f}});
  // Put goes before Reserve here, because afterwards it could overwrite a reserved room.
  Put(ROOM2, kHeavyZone, {{"room2nuke", 0.1f}});
  Reserve(ROOM2, kHeavyZone, {{"room2tunnel", 0.25f}, {"room049", 0.4f}, {"room2shaft", 0.6f}, {"testroom", 0.7f},
                              {"room2servers", 0.9f}});
  Put(ROOM2C, kHeavyZone, {{"room2cpit", 0.5f}});
  Put(ROOM3, kHeavyZone, {{"room513", 0.3f}, {"room966", 0.6f}});
}

void ForcedRooms::NameEntranceZone() {
  // The three rooms take the zone's first slots in a row, so the zone needs three dead ends to
  // hold them all.
  const int deadEnd = FirstSlot(ROOM1, kEntranceZone);
  Put(ROOM1, deadEnd, "room1lifts");
  Put(ROOM1, deadEnd + 1, "gateaentrance");
  Put(ROOM1, deadEnd + 2, "exit1");
  Put(ROOM2, kEntranceZone, {{"room2poffices", 0.1f}});
  Reserve(ROOM2, kEntranceZone, {{"room2cafeteria", 0.2f}, {"room2sroom", 0.3f}, {"room2servers2", 0.4f},
                                 {"room2offices", 0.45f}, {"room2offices4", 0.5f}, {"room860", 0.6f},
                                 {"medibay", 0.7f}, {"room2poffices2", 0.8f}, {"room2offices2", 0.9f}});
  const int corner = FirstSlot(ROOM2C, kEntranceZone);
  Put(ROOM2C, corner, "room2ccont");
  Put(ROOM2C, corner + 1, "lockroom2");
  Put(ROOM3, kEntranceZone, {{"room3servers", 0.3f}, {"room3servers2", 0.7f}, {"room3offices", 0.5f}});
}
// clang-format on

std::string_view ForcedRooms::NameAt(RoomShape shape, int slot) const {
  return slot < MaxRooms ? MapRoom[shape][slot] : std::string_view();
}

int ForcedRooms::FirstSlot(RoomShape shape, ZoneIndex zone) const {
  return std::reduce(counts_[shape].begin(), counts_[shape].begin() + zone);
}

int ForcedRooms::SlotAt(RoomShape shape, ZoneIndex zone, float share) const {
  // Rounds down: with 8 rooms in the zone and 5 before it, a share of 0.35 is 2.8, so slot 5 + 2 =
  // 7. A share of 1 would be the next zone's first slot.
  return FirstSlot(shape, zone) + static_cast<int>(std::floor(static_cast<float>(counts_[shape][zone]) * share));
}

void ForcedRooms::Put(RoomShape shape, int slot, std::string_view name) {
  // Slots outside the table are dropped without a word.
  if (slot >= 0 && slot < MaxRooms) MapRoom[shape][slot] = name;
}

void ForcedRooms::Put(RoomShape shape, ZoneIndex zone, std::initializer_list<Wish> wishes) {
  for (const Wish& wish : wishes) Put(shape, SlotAt(shape, zone, wish.share), wish.name);
}

void ForcedRooms::Reserve(RoomShape shape, ZoneIndex zone, std::initializer_list<Wish> wishes) {
  const int first = FirstSlot(shape, zone);
  const int last = first + counts_[shape][zone] - 1;
  // The light zone's first slot is always taken.
  const int lowest = zone == kLightZone ? 1 : first;
  for (const Wish& wish : wishes) SetRoom(wish.name, shape, SlotAt(shape, zone, wish.share), lowest, last);
}

// Looks from the wished slot up to the zone's last, then again from the low end. With slots 1 to
// 5, a wish for 4 and both 4 and 5 taken, it tries 2 next.
bool ForcedRooms::SetRoom(std::string_view name, RoomShape shape, int pos, int minPos, int maxPos) {
  if (maxPos < minPos) {
    Log::Info("Can't place {}", name);
    return false;
  }
  // The second pass leaves out `minPos`, and each pass looks at its first slot even if that lies beyond `maxPos`.
  for (const int start : {pos, minPos + 1}) {
    for (int slot = start; slot <= std::max(start, maxPos); ++slot) {
      if (!NameAt(shape, slot).empty()) continue;
      Put(shape, slot, name);
      return true;
    }
  }
  Log::Info("couldn't place {}", name);
  return false;
}

}  // namespace kessfall
