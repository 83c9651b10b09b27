/*
 * Gives tests a running engine with a data folder of their own, and ways to pass time and make
 * objects from YAML. Define and Spawn both go through AddTemplates, which puts templates into
 * Content; Spawn also instantiates its own. ErrorLines listens to the log meanwhile.
 */
#include "support/engine_test.h"

#include <cmath>

#include "bake/core/library.h"
#include "bake/core/yaml.h"
#include "bake/objects/objects.h"
#include "platform/os/os.h"

namespace kessfall {
namespace {

void AddTemplates(const Data& definitions) {
  bake::Library library("template", "children");
  library.AddAll(definitions);
  for (const std::string& name : library.Names()) {
    Template source;
    source.root = bake::ReadObject(name, library.Get(name));
    Content::Add(name, std::move(source));
  }
}

}  // namespace

ErrorLines::ErrorLines()
    : listener_([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::kError) lines_.push_back(line);
      }) {}

// An error line still held at the end fails the test.
ErrorLines::~ErrorLines() { EXPECT_THAT(lines_, testing::IsEmpty()) << "unexpected error lines"; }

EngineTest::EngineTest()
    : engine({.contentFolder = os::ProgramFolder() / "content", .dataFolder = dataFolder.Path()}) {}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Step(1.0 / fps);
}

// Rounded to whole frames: at 60 a second, 2.1 seconds are 126.
void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * fps))); }

void EngineTest::Define(const std::string& yaml) { AddTemplates(bake::ParseYaml(yaml, "test.yaml")); }

Ref<GameObject> EngineTest::Spawn(const std::string& name, const std::string& yaml) {
  Data definitions;
  definitions.Set(name, bake::ParseYaml(yaml, "test.yaml"));
  AddTemplates(definitions);
  const Ref<GameObject> object = Instantiate(Content::Get<Template>(name));
  object->SetName(name);
  return object;
}

}  // namespace kessfall
