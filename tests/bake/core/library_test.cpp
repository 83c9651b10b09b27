/*
 * Feeds small YAML documents to a `Library` and compares what becomes of the definition "a" with
 * an expected string. `Resolved` gives either the finished JSON or the text of the fault, so both
 * tables of cases can go through the same helper.
 */
#include "bake/core/library.h"

#include "bake/core/yaml.h"
#include "drive/command.h"
#include "support/engine_test.h"

namespace kessfall::bake {
namespace {

/// The definition "a" as JSON, or the fault that it has.
std::string Resolved(const std::string& yaml) {
  try {
    Library library("thing", "children");
    library.AddAll(ParseYaml(yaml, "f.yaml"));
    return drive::DataToJson(library.Get("a")).dump();
  } catch (const ContentError& fault) {
    // A `ContentError` alone becomes text; another kind of exception gets out and fails the test.
    return fault.what();
  }
}

TEST(Library, WorksOutInheritanceParametersAndRepeats) {
  // In the repeat with a condition, i runs from 0 to 3 and the odd ones stay: i = 1 gives -(1 + 1)
  // * 2 = -4, and i = 3 gives -8. The id 008 must keep its zeros, so it is not read as a number,
  // and "$$" stands for a plain dollar sign.
  const std::pair<const char*, const char*> cases[] = {
      {"{b: {m: {x: 1, y: 2}, l: [1, 2], gone: 3}, a: {from: b, m: {y: 5}, l: [9], gone: remove}}",
       R"({"m":{"x":1,"y":5},"l":[9]})"},
      {"{b: {params: {w: 2, half: $(w / 2)}, size: [$w, $half], id: door$w}, a: {from: b, with: {w: 5}}}",
       R"({"size":[5,2.5],"id":"door5"})"},
      {"{b: {params: {p: required}, v: $p}, a: {from: b, with: {p: [1, 2]}}}", R"({"v":[1,2]})"},
      {"{c: {v: 1, w: 1}, b: {children: {k: {from: c}}}, a: {from: b, children: {k: {w: 2}}}}",
       R"({"children":{"k":{"v":1,"w":2}}})"},
      {"a: {l: [{repeat: 4, if: $(i % 2), at: $(-(1 + i) * 2)}]}", R"({"l":[{"at":-4},{"at":-8}]})"},
      {"a: {m: {$name: {repeat: [{name: p}, {name: q}], n: $i, first: $(i = 0)}}}",
       R"({"m":{"p":{"n":0,"first":true},"q":{"n":1,"first":false}}})"},
      {"a: {params: {id: 008}, name: room$id, price: $$5}", R"({"name":"room008","price":"$5"})"},
  };
  for (const auto& [yaml, json] : cases) EXPECT_EQ(Resolved(yaml), json) << yaml;
}

TEST(Library, ReportsAFaultWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"a:\n  x: 1\n  x: 2", "f.yaml:3: duplicate key \"x\""},
      {"a:\n  from: nothing", "f.yaml:2: unknown thing \"nothing\""},
      {"a:\n  x: $y", "f.yaml:2: unknown parameter \"y\""},
      {"a:\n  x: $(1 / 0)", "f.yaml:2: cannot work out"},
      {"b: {}\na:\n  from: b\n  with: {z: 1}", "f.yaml:4: the thing \"b\" has no parameter \"z\""},
      {"b: {params: {z: required}}\na: {from: b}", "f.yaml:2: \"b\" needs the parameter \"z\""},
      {"a: {from: a}", "f.yaml:1: the thing \"a\" builds on itself"},
      {"a:\n  x: [1\n", "f.yaml:3: "},
  };
  // Only the beginning is compared, which leaves the rest of the wording open, as in the last
  // case, where just the place is fixed.
  for (const auto& [yaml, fault] : cases) EXPECT_THAT(Resolved(yaml), testing::StartsWith(fault)) << yaml;
}

}  // namespace
}  // namespace kessfall::bake
