/*
 * Checks the refiner in two ways: as recipes run through Refine without a player, and as a machine
 * in a fitted room. RecipeTest takes its recipes from a placed refiner, so the cases run against
 * the ones that the machine itself holds. RefinerTest puts items or the player in the intake,
 * starts the machine by its key, waits out its timeline and then looks at what stands in the
 * output booth.
 */
#include "creatures/zrn513.h"
#include "devices/door.h"
#include "devices/fitted_test.h"
#include "devices/refiner/machine.h"
#include "devices/refiner/panel.h"
#include "facility/registry.h"
#include "player/sprint_meter.h"
#include "shell/texts/game_language.h"
#include "support/playground.h"

namespace kessfall {
namespace {

using Ids = std::vector<std::string>;

class RecipeTest : public EngineTest {
 protected:
  /// What is in the output afterwards.
  Ids Output(const Ids& intake, int setting, int difficulty = 0) const {
    Ids output;
    const std::vector<Refined> results = Refine(recipes, intake, setting, difficulty);
    // Results run parallel to the intake: results[i] says whether intake[i] is used up and which
    // item, if any, comes of it. An item that is kept goes before the one it yields, and the order
    // of the intake is kept, which the comparisons below rely on.
    for (size_t index = 0; index < intake.size(); ++index) {
      if (!results[index].consumed) output.push_back(intake[index]);
      if (!results[index].item.empty()) output.push_back(results[index].item);
    }
    return output;
  }

  std::vector<Recipe> recipes = Place("refiner", {0, 0, 0})->GetComponent<ZRN914>()->recipes;
};

TEST_F(RecipeTest, ItemsAloneAndTogether) {
  // Each case is run once and on difficulty 0, so a recipe whose result is drawn would fail here
  // now and then. Such odds belong in the test below.
  const struct {
    Ids intake;
    int setting;
    Ids output;
  } cases[] = {
      {{"nav300", "zrn714", "zrn148"}, 0, {"electronics", "zrn148ingot"}},
      {{"zrn714", "docORI", "radio"}, 3, {"zrn714", "origami", "fineradio"}},
      {{"zrn148", "zrn148", "gasmask"}, 2, {"heavygasmask", "heavygasmask", "gasmask"}},
      {{"gasmask", "hazmat", "zrn148ingot"}, 4, {"supergasmask", "heavyhazmat"}},
      {{"zrn148", "zrn148ingot"}, 2, {"zrn148", "zrn148"}},
      {{"pill", "pill", "zrn427"}, 3, {"zrn500death", "zrn500death"}},
      {{"pill"}, 3, {"zrn427"}},
  };
  for (const auto& [intake, setting, output] : cases) EXPECT_EQ(Output(intake, setting), output);
}

TEST_F(RecipeTest, KeycardOdds) {
  const struct {
    const char* card;
    int setting;
    int difficulty;
    const char* result;
    double share;
  } cases[] = {
      {"key1", 3, 0, "key2", 0.8},       {"key1", 3, 1, "key1", 0.8 * 3 / 4}, {"key1", 3, 2, "key2", 0.8 * 2 / 3},
      {"key4", 3, 2, "key5", 0.8 / 2},   {"key3", 3, 0, "key4", 0.8 / 9},     {"key2", 4, 2, "key6", 1.0 / 19},
      {"mastercard", 3, 1, "key2", 0.8},
  };
  // At 4000 trials the standard deviation of a share is at most about 0.008, so 0.025 leaves a
  // margin of three of them. It is still narrow enough that the rarest case, 1 / 19 or 0.053,
  // cannot pass with a count of zero.
  constexpr int kTrials = 4000;
  for (const auto& [card, setting, difficulty, result, share] : cases) {
    int count = 0;
    // Counts a trial only if that card is the whole output, so one that leaves the old card beside
    // the new doesn't count.
    for (int trial = 0; trial < kTrials; ++trial) count += Output({card}, setting, difficulty) == Ids{result};
    EXPECT_NEAR(count / double{kTrials}, share, 0.025) << card << " on difficulty " << difficulty;
  }
}

TEST_F(RecipeTest, EverythingThatItMakesExists) {
  const Ref<ResourcesManager> registry = CreateObject("Registry")->AddComponent<ResourcesManager>();
  // Walks through the outcomes themselves instead of drawing them, so that a wrong id in a rare
  // one is found on each run.
  for (const Recipe& recipe : recipes) {
    for (const RefinerRule& rule : recipe.settings) {
      for (const RefinerOutcome& outcome : rule.outcomes) {
        for (const std::string& id : outcome.becomes) EXPECT_TRUE(registry->GetObject(id)) << id;
        for (const auto& [partner, id] : outcome.beside) EXPECT_TRUE(registry->GetObject(id)) << id;
      }
    }
  }
}

// These are points in the room's own space and go through TransformPoint before they are compared
// with world positions. The two booths mirror each other across x.
const Vec3 kIntake(-5.7f, 0, 4);
const Vec3 kOutput(5.7f, 0, 4);
const Vec3 kAtThePanel(0, 0, -0.3f);

class RefinerTest : public FittedTest {
 protected:
  RefinerTest() { Enter("914", kAtThePanel); }

  bool IsAt(const Vec3& position, const Vec3& booth) const {
    return glm::length(Flattened(position - room->TransformPoint(booth))) < 1;
  }

  Ids InTheOutput() const {
    Ids ids;
    for (const Ref<ItemScript>& item : FindComponents<ItemScript>()) {
      if (IsAt(item->Position(), kOutput)) ids.push_back(item->prefab);
    }
    return ids;
  }

  // Works the machine directly, as a player who stands in the intake cannot aim at the panel. The
  // order matters: they have to be inside before the key is used, and 7.2 s later they are
  // expected in the output.
  void RideAt(int setting) {
    Find<ZRN914>().g = setting;
    Enter("914", kIntake);
    Find<ZRN914key>().Use();
    Do("wait 7.2");
  }
};

TEST_F(RefinerTest, RefinesWhatWasDroppedInTheIntakeOnce) {
  const CellScript& mask = Give("gasmask");
  const CellScript& ring = Give("zrn714");
  WalkTo(kIntake);
  Drop(mask);
  Drop(ring);
  // The inventory may still be open after the drops, and it has to be shut before the knob and the
  // key are aimed at.
  if (Inventory::instance->show) Do("key Tab");
  WalkTo(kAtThePanel);
  // Rooms go off and on as the player comes and goes, and their triggers then report everything anew.
  room->SetActive(false);
  room->SetActive(true);

  // The taps have to leave the knob where a gasmask becomes a supergasmask, which is setting 4 in
  // the recipe cases.
  for (int turn = 0; turn < 6; ++turn) AimAndTap(Find<ZRN914knob>());
  AimAndTap(Find<ZRN914key>());
  // One more tap while the machine runs must not change what comes out.
  AimAndTap(Find<ZRN914knob>());
  Do("wait 6");
  const DoorScript& door = *room->Find("Refiner/OutputDoor")->GetComponent<DoorScript>();
  EXPECT_FALSE(door.opened);
  EXPECT_THAT(InTheOutput(), testing::IsEmpty());
  Do("wait 8");
  EXPECT_TRUE(door.opened);
  EXPECT_THAT(InTheOutput(), testing::UnorderedElementsAre("supergasmask", "zrn714"));
  // The triggers reported both items again when the room came back on, so a count of 2 shows that
  // neither was refined twice.
  EXPECT_EQ(Hub().itemsRefined, 2);
}

TEST_F(RefinerTest, CrushingTheBellBanishesItsApparitionAndExaltingTheMaskLetsSomethingIn) {
  const auto refine = [&](std::string_view id, int setting) {
    // Laid one up from the floor of the intake, and before the key is tapped, so that the item is
    // there when the machine starts.
    LayItem(Content::Get<Template>(id), room->TransformPoint(kIntake + kUp));
    Find<ZRN914>().g = setting;
    AimAndTap(Find<ZRN914key>());
    Do("wait 7.1");
  };
  Place("513-1", Vec3(0));
  ASSERT_TRUE(FindComponent<ZRN5131>());
  refine("zrn513", 0);
  // Inactive objects are included, so the apparition has to be gone and not just switched off.
  EXPECT_FALSE(FindComponent<ZRN5131>(Inactive::kInclude));
  // Lets the first run end before the next one is started, about 14 s after its key was tapped.
  Do("wait 7");
  refine("zrn1499", 4);
  EXPECT_TRUE(IsAt(FindObject("1499-1")->Position(), kOutput));
  // What zrn1499 turns into at this setting is a creature, so no item may lie beside it.
  EXPECT_THAT(InTheOutput(), testing::IsEmpty());
}

TEST_F(RefinerTest, ImprovesOrKillsThePlayer) {
  RideAt(4);
  EXPECT_TRUE(IsAt(PlayerObject().Position(), kOutput));
  EXPECT_TRUE(FindComponent<Stamina>()->superman);
  Do("wait 7");
  RideAt(0);
  EXPECT_EQ(Body().deathMSG, Localized("game.zrn914.death"));
}

}  // namespace
}  // namespace kessfall
