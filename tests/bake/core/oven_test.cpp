/*
 * Runs the oven on a temporary folder, several times over in some tests, to see which jobs it
 * repeats, what it deletes and how it reports faults. Each call of `Bake` makes a new `Oven`, so
 * what one run knows of the last can come only from that folder. The template cases go through
 * `BakeObjects` instead and look just at the message of the fault.
 */
#include "bake/core/oven.h"

#include <fstream>

#include "bake/core/yaml.h"
#include "bake/objects/objects.h"
#include "shell/texts/language_table.h"
#include "support/engine_test.h"

namespace kessfall::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Baking : public testing::Test {
 protected:
  /// Bakes a file for each entry, and gives the names of those that had to be made.
  std::vector<std::string> Bake(const std::map<std::string, std::string>& sources, std::string_view code = "1") {
    // Filled by the jobs themselves, so a name is missing from it when the oven skips that job.
    std::vector<std::string> made;
    Oven oven({.output = folder.Path()});
    oven.SetCode(code);
    for (const auto& source : sources) {
      // The jobs run later, in `Run`, so what they refer to must outlive the loop: `source` is an
      // entry of `sources`, and `made` belongs to the function.
      oven.Add(source.first, HashOf(source.second), [&](Outputs& out) {
        made.push_back(source.first);
        if (source.second == "bad") throw std::runtime_error("it is bad");
        out.WriteBytes(LanguageTable::kKind, source.first, source.second);
      });
    }
    oven.Run();
    oven.Finish();
    return made;
  }

  void BakeTemplates(const std::string& yaml) {
    // This oven is never run, so the faults looked for have to come out of `BakeObjects` itself.
    Oven oven({.output = folder.Path()});
    Bakery bakery{folder.Path() / "no sources", oven};
    bakery.templates.AddAll(ParseYaml(yaml, "f.yaml"));
    BakeObjects(bakery);
  }

  std::filesystem::path FileOf(std::string_view name) const {
    return folder.Path() / LanguageTable::kKind.PathOf(name);
  }

  // New for each test, so no test finds the output of another.
  TemporaryFolder folder;
};

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  EXPECT_THAT(Bake({{"a", "1"}, {"b", "1"}, {"c", "1"}}), ElementsAre("a", "b", "c"));
  // The source of "b" has another hash, "a" is as it was, and "c" is no longer added, so its file
  // has to go.
  EXPECT_THAT(Bake({{"a", "1"}, {"b", "2"}}), ElementsAre("b"));
  EXPECT_EQ(ReadWholeFile(FileOf("b")), "2");
  EXPECT_FALSE(std::filesystem::exists(FileOf("c")));

  // The hash of "a" still matches here; the lack of its output is reason enough to make it again.
  std::filesystem::remove(FileOf("a"));
  EXPECT_THAT(Bake({{"a", "1"}, {"b", "2"}}), ElementsAre("a"));
  // The sources are the same, but a change of code makes all outputs stale.
  EXPECT_THAT(Bake({{"a", "1"}, {"b", "2"}}, "new code"), ElementsAre("a", "b"));
}

TEST_F(Baking, AFailedJobFailsAgainAndTheOthersAreKept) {
  EXPECT_THAT([&] { Bake({{"a", "1"}, {"b", "bad"}}); }, ThrowsMessage<std::runtime_error>("b: it is bad"));
  // The same source again: a failure must not be recorded as done, or this run would skip "b" and
  // succeed.
  EXPECT_THROW(Bake({{"a", "1"}, {"b", "bad"}}), std::runtime_error);
  // "a" was made in the run that failed, and that work must count now.
  EXPECT_THAT(Bake({{"a", "1"}}), IsEmpty());
}

TEST_F(Baking, NeverClearsOutAFolderThatIsNotItsOwn) {
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before the oven looks at the folder.
  std::ofstream(folder.Path() / "letter.txt") << "Dear";
  EXPECT_THROW(Bake({{"a", "1"}}), std::runtime_error);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "letter.txt"));
}

TEST_F(Baking, AFaultyTemplateFailsWithItsFileAndLine) {
  // In the case of the ambiguous link, the child "x" and the child "y", which is renamed to "x",
  // both answer to the name.
  const std::pair<const char*, const char*> cases[] = {
      {"a:\n  AudioSorce: {}", "f.yaml:2: unknown component \"AudioSorce\""},
      {"a:\n  AudioSource:\n    volme: 1", "f.yaml:3: unknown field \"volme\""},
      {"a:\n  AudioSource:\n    volume: loud", "f.yaml:3: expected a number for volume"},
      {"a:\n  AudioSource:\n    clip: SFX/None", "f.yaml:3: unknown "},
      {"a:\n  ZoneAmbient: {}", "f.yaml:2: the required field \"audios\" is not set"},
      {"a:\n  ZoneAmbient:\n    audios: speaker", "f.yaml:3: the link \"speaker\" on a leads nowhere"},
      {"a:\n  ZoneAmbient:\n    audios: .", "f.yaml:3: \".\" does not have the component"},
      {"a:\n  LevelObject: {Event: x}\n  children: {x: {}, y: {name: x}}", "f.yaml:2: the link \"x\" could mean"},
      {"a:\n  Rooms: {roomName: a, Shape: 9}", "f.yaml:2: Rooms on a: a room's shape is 1 to 5"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { BakeTemplates(fault.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace kessfall::bake
