/*
 * Tests the generators on their own, without starting a game: the random stream, seed texts, the
 * facility's plan, the tunnel maze and the forest grid. Some tests pin exact results for a known
 * seed, so that a seed keeps its meaning; others run through many seeds and check rules that every
 * result must keep. The connection checks put all occupied cells in a set and flood it from one of
 * them, and whatever remains is cut off.
 */
#include <set>

#include "facility/generation/forest_grid.h"
#include "facility/generation/plan.h"
#include "facility/generation/tunnel_maze.h"
#include "shell/menu/seed_text.h"
#include "support/engine_test.h"

namespace kessfall {
namespace {

// Enough seeds to meet rare layouts; the tunnel test makes do with fewer.
constexpr int kSeeds = 600;

using CellSet = std::set<std::pair<int, int>>;

/// What is left of `cells` after taking away all that hangs together with `start`.
CellSet CutOffFrom(Cell start, CellSet cells) {
  // A flood fill with its own stack. Erasing a cell also marks it as visited, and a cell that is
  // missing or already erased stops the spread there. From (0,0) in a set of (0,0), (1,0) and
  // (3,0), the first two go and (3,0) is returned. A start outside the set leaves everything.
  for (std::vector<Cell> pending{start}; !pending.empty();) {
    const Cell cell = pending.back();
    pending.pop_back();
    if (cells.erase({cell.x, cell.y}) == 0) continue;
    for (const Cell& side : {kEast, kWest, kNorth, kSouth}) pending.push_back(cell + side);
  }
  return cells;
}

Plan PlanFor(int32_t seed) {
  // A new stream for each call, so a plan depends on its seed alone.
  RandomStream random(seed);
  return DrawPlan(random);
}

const PlannedRoom* RoomNamed(const Plan& plan, std::string_view name) {
  // The first match, as names such as checkpoint1 occur several times. The pointer leads into
  // `plan` and is good only as long as that lives.
  const auto found = std::ranges::find(plan.rooms, name, &PlannedRoom::name);
  return found == plan.rooms.end() ? nullptr : &*found;
}

class Generation : public testing::Test {
  ErrorLines errors_;
};

TEST_F(Generation, DrawsAndSeedTextsNeverChange) {
  // The first outputs of std::mt19937 seeded with 1 are 1791095845 and 4282876139.
  RandomStream random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  // 1791095845 * 9000 / 2^32 is 3753.2, which is cut to 3753 and added to 1000. That uses the
  // first output, so the range from 5 to 5 above took none.
  EXPECT_EQ(random.Range(1000, 10000), 4753);
  // The second output without its low 8 bits is 16729984. Dividing by 2^24 - 1 lets the result
  // reach 1 itself.
  EXPECT_EQ(random.Range(0.0f, 1.0f), 16729984 / 16777215.0f);

  EXPECT_EQ(GetIntFromSeed(""), 0);
  // Each unit is shifted right by its index, combined by exclusive or with the sum so far and
  // added to it: 97, then 97 + (97 ^ 49) = 177, then 177 + (177 ^ 24) = 346.
  EXPECT_EQ(GetIntFromSeed("abc"), 346);
  // The text counts by UTF-16 units, so this is one unit and not two UTF-8 bytes. The next one is
  // a surrogate pair, hence two units.
  EXPECT_EQ(GetIntFromSeed("ñ"), 0xf1);
  EXPECT_EQ(GetIntFromSeed("😀"), 0xd83d + (0xd83d ^ (0xde00 >> 1)));
}

TEST_F(Generation, ASeedAlwaysGivesTheSameFacility) {
  // Worked out from the generator's rules apart from this code. Rows run from north to south, each from column 1 to
  // 16: a room's shape, or c for a checkpoint.
  const std::vector<std::string> kShapes = {
      "........1.......", ".32422225242421.", ".2.1....1.2.2...", ".2..1.....2.2...", ".424424242423...",
      ".c.c..c.c.......", ".2......2.......", ".1.324244424221.", "...2.1.2.2.2....", ".1.2...2.2.2....",
      "152442444444223.", ".1..c.c.c.c...c.", "....2...2.2...2.", "....2...2.2...2.", ".12252224252424.",
      "....1.....1.2.2.", "............1.1."};
  // In placing order. The others are drawn by weight.
  const std::vector<std::string_view> kNames = {
      "start",         "lockroom",      "room2closets",   "room2testroom2", "room2zrns",     "room4info",
      "room2storage",  "room2test1074", "room2gw_b",      "roompj",         "room178",       "914",
      "room2sl",       "room012",       "room2zrns2",     "room1archive",   "room1123",      "room3storage",
      "room2elevator", "room1162",      "checkpoint1",    "checkpoint1",    "checkpoint1",   "checkpoint1",
      "room2nuke",     "room079",       "room513",        "room2tunnel",    "room106",       "room049",
      "008",           "room035",       "room2shaft",     "testroom",       "coffin",        "room966",
      "room2servers",  "room2cpit",     "checkpoint2",    "checkpoint2",    "checkpoint2",   "checkpoint2",
      "checkpoint2",   "room2poffices", "room2cafeteria", "room2sroom",     "room2servers2", "room1lifts",
      "room2offices",  "room2offices4", "room860",        "medibay",        "room3servers",  "room2poffices2",
      "room3offices",  "room3servers2", "gateaentrance",  "exit1",          "room2offices2"};

  const Plan plan = PlanFor(GetIntFromSeed("NO"));
  EXPECT_EQ(plan.accessCode, "8410");
  EXPECT_EQ(plan.tunnelCode, "7337");
  std::vector<std::string> shapes(kShapes.size(), std::string(kShapes.front().size(), '.'));
  std::vector<std::string_view> names;
  for (const PlannedRoom& room : plan.rooms) {
    // Rows count down from the north and columns start at 1: the lone 1 in the top row has index
    // 8, so its room is at x 9, y kFirstRow. A room outside the drawing makes `at` throw.
    shapes.at(Plan::kFirstRow - room.cell.y).at(room.cell.x - 1) = room.isCheckpoint ? 'c' : '0' + room.Shape();
    // Rooms without a name are those left to be drawn by weight.
    if (!room.name.empty()) names.push_back(room.name);
  }
  EXPECT_EQ(shapes, kShapes);
  EXPECT_EQ(names, kNames);
}

TEST_F(Generation, EveryFacilityHangsTogetherAndHoldsWhatIsNeededToWin) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const Plan plan = PlanFor(seed);
    CellSet cells;
    for (const PlannedRoom& room : plan.rooms) cells.emplace(room.cell.x, room.cell.y);
    // The flood below starts from the first room, so this also fixes where the player's way
    // begins.
    ASSERT_EQ(plan.rooms.front().name, "start");
    ASSERT_THAT(CutOffFrom(plan.rooms.front().cell, cells), testing::IsEmpty());

    for (const char* name : {"roompj", "room2closets", "room2testroom2", "room2zrns", "room2sl", "room012", "room1123",
                             "room049", "room2nuke", "room2tunnel", "checkpoint1", "checkpoint2", "room1lifts"}) {
      ASSERT_TRUE(RoomNamed(plan, name)) << name;
    }
    ASSERT_TRUE(RoomNamed(plan, "gateaentrance") || RoomNamed(plan, "exit1"));
  }
}

TEST_F(Generation, TheInfectionChamberNeverLiesBehindTheCheckpointsItUnlocks) {
  EXPECT_FALSE(RoomNamed(PlanFor(GetIntFromSeed("ac507za")), "008"));
  EXPECT_FALSE(RoomNamed(PlanFor(GetIntFromSeed("je1mv98")), "008"));
  // A plan that does have the room, so a generator that never placed it would fail as well.
  EXPECT_TRUE(RoomNamed(PlanFor(GetIntFromSeed("NO")), "008"));
}

TEST_F(Generation, AFacilityWithNoGateGetsOneAtItsLastDeadEnd) {
  const Plan plan = PlanFor(1688983681);
  const PlannedRoom* gate = RoomNamed(plan, "gateaentrance");
  ASSERT_TRUE(gate);
  EXPECT_FALSE(RoomNamed(plan, "exit1"));
  // Counts the dead ends from the gate to the end of the list. Exactly 1 means the gate itself and
  // none after it.
  EXPECT_EQ(std::ranges::count(gate, plan.rooms.data() + plan.rooms.size(), ROOM1, &PlannedRoom::Shape), 1);
}

TEST_F(Generation, EveryTunnelTileOpensExactlyTowardsItsNeighbours) {
  // Indexed by a tile's kind, with the sides open before the tile is turned.
  const std::vector<Cell> kOpenSides[TunnelTile::kKindCount] = {
      {kSouth},         {kSouth, kNorth}, {kNorth, kEast}, {kNorth, kEast, kSouth}, {kNorth, kEast, kSouth, kWest},
      {kSouth, kNorth}, {kSouth}};
  for (int seed = 0; seed < 50; ++seed) {
    SCOPED_TRACE(seed);
    RandomStream random(seed);
    const auto tiles = DrawTunnelMaze(random);
    CellSet cells;
    for (const TunnelTile& tile : tiles) cells.emplace(tile.cell.x, tile.cell.y);
    ASSERT_GE(cells.size(), 100);
    ASSERT_THAT(CutOffFrom(tiles.front().cell, cells), testing::IsEmpty());

    for (const TunnelTile& tile : tiles) {
      const Mat3 turn = RotationMatrix(Yaw(static_cast<float>(tile.turn)));
      for (const Cell& side : {kEast, kWest, kNorth, kSouth}) {
        // Turns the side from the tile's own directions to those of the maze; a cell's y is z in
        // the world. The casts below cut towards zero, so quarter turns have to give whole
        // numbers.
        const Vec3 way = turn * Vec3(side.x, 0, side.y);
        // Both counts are 0 or 1, so this fails for an opening onto nothing as well as for a wall
        // against a neighbour.
        ASSERT_EQ(cells.count({tile.cell.x + static_cast<int>(way.x), tile.cell.y + static_cast<int>(way.z)}),
                  std::ranges::count(kOpenSides[tile.kind], side));
      }
    }
  }
}

TEST_F(Generation, EveryForestJoinsItsTwoDoorsAndHasNoStrayCell) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    RandomStream random(seed);
    const ForestGrid grid = GenForestGrid(random);
    CellSet cells;
    std::vector<Cell> doors;
    for (int i = 0; i < 100; ++i) {
      // Walks a grid of 10 by 10 row by row: 37 is the cell (7, 3).
      const Cell cell(i % 10, i / 10);
      if (grid.IsOccupied(cell)) cells.emplace(cell.x, cell.y);
      if (grid[cell] == kForestDoor) doors.push_back(cell);
    }
    ASSERT_EQ(doors.size(), 2) << seed;
    // Starting from one door and leaving nothing proves that the other is joined too. The doors
    // must count as occupied for the flood to start at all.
    ASSERT_THAT(CutOffFrom(doors.front(), cells), testing::IsEmpty()) << seed;
  }
}

}  // namespace
}  // namespace kessfall
