/*
 * Builds props from short YAML texts and checks the geometry, boxes, lights, fingerprints and
 * error messages that come out. Build wraps a list of parts in one prop of plain material and
 * builds it with a library made from the optional definitions. Both texts are parsed under the
 * name test.yaml, which the fault cases look for.
 */
#include "bake/models/props.h"

#include "bake/core/yaml.h"
#include "bake/geometry/occlusion.h"
#include "support/engine_test.h"

namespace kessfall::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Data Yaml(const std::string& text) { return ParseYaml(text, "test.yaml"); }

/// Negative if the triangles face inward, and off if the surface has a hole.
float Volume(const Mesh& mesh) {
  // The sum for a closed surface is the same wherever the origin lies, but a face in a plane
  // through the origin adds nothing to it. The shift takes faces out of such planes, so that a
  // missing one shows.
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(1, 2, 3); };
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += glm::determinant(Mat3(corner(i), corner(i + 1), corner(i + 2))) / 6;
  }
  return volume;
}

class PropsTest : public EngineTest {
 protected:
  PropsTest() { Content::Add("plain", Material{}); }

  static Props Library(const std::string& definitions = "") {
    bake::Library library("prop");
    library.AddAll(Yaml(definitions));
    return Props(library, {});
  }

  static Model Build(const std::string& parts, const std::string& definitions = "") {
    return Library(definitions).Build(Yaml("{parts: [" + parts + "], material: plain}"));
  }
};

TEST_F(PropsTest, SolidsAreClosedAndFaceOutward) {
  // The bevel takes 0.005 off the section of 12 edges of length 2, which is 0.12 less some 0.005
  // shared at the corners. Mirroring keeps the original, so a unit box gives 2; a copy left inside
  // out would cancel it to 0. Four sides in a radius of 0.5 enclose 0.5, and 7 of pipe make that
  // 3.5.
  const std::pair<const char*, float> kCases[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: 2, bevel: 0.1}", 7.885f},
      {"{box: 1, at: [2, 0, 0], mirror: x}", 2},
      {"{cylinder: [1, 2], sides: 4, axis: x}", 4},
      {"{sphere: 1, sides: 64}", 4.17f},
      {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
      {"{pipe: [[0, 0, 0], [0, 2, 0], [3, 2, 0], [3, 2, 2]], radius: 0.5, sides: 4}", 3.5f},
  };
  for (const auto& [part, volume] : kCases) {
    const Mesh mesh = Build(part).mesh;
    EXPECT_NEAR(Volume(mesh), volume, 0.02f) << part;
    // Splitting triangles must neither move the surface nor open a hole in it.
    EXPECT_NEAR(Volume(Subdivided(mesh, 0.7f)), volume, 0.02f) << part;
  }
}

TEST_F(PropsTest, AUseCarriesItsBoxesAndLightsAlong) {
  // The height of 4 replaces the default 2, so the box standing on the ground has its center at 2.
  // The turn takes the light from (0, 4, 1) to (1, 4, 0) before the move adds 10. The box keeps
  // its unturned size and carries the turn in its rotation.
  const Model model = Build("{prop: lamp, with: {height: 4}, at: [10, 0, 0], turn: 90}", R"(
lamp:
  params: {height: 2}
  material: plain
  parts:
    - {box: [1, $height, 2], on: [0, 0, 0]}
    - {light: "#ffffff", at: [0, $height, 1], turn: [-90, 0, 0], cone: 60})");
  ASSERT_EQ(model.boxes.size(), 1u);
  EXPECT_EQ(model.boxes[0].center, Vec3(10, 2, 0));
  EXPECT_EQ(model.boxes[0].size, Vec3(1, 4, 2));
  EXPECT_NEAR(ToEuler(model.boxes[0].rotation).y, 90, 0.01f);
  ASSERT_EQ(model.lights.size(), 1u);
  EXPECT_EQ(model.lights[0].position, Vec3(11, 4, 0));
  EXPECT_EQ(model.lights[0].direction, kRight);
}

TEST_F(PropsTest, AMirroredPictureStillReadsFromLeftToRight) {
  const Mesh mesh = Build("{parts: [{picture: [2, 1]}], at: [0, 0, -5], mirror: z}").mesh;
  ASSERT_EQ(mesh.vertices.size(), 8u);
  for (const Vertex& vertex : mesh.vertices) {
    // A reader looks against the normal, so this is the right-hand side as seen from the front of
    // either copy. A plain reflection would swap the two values of u.
    const Vec3 readersRight = glm::cross(kUp, -vertex.normal);
    EXPECT_EQ(vertex.uv.x, glm::dot(vertex.position, readersRight) > 0 ? 1 : 0);
  }
}

TEST_F(PropsTest, TheFingerprintFollowsNestedProps) {
  const auto fingerprint = [](const std::string& leg, const std::string& other) {
    // The leg sits two lists of parts deep in the table, so a fingerprint that looked only at the
    // top level would miss its change.
    Props props = Library("{table: {parts: [{parts: [{prop: leg}]}]}, leg: {parts: [{block: " + leg +
                          "}]}, other: {parts: [{block: " + other + "}]}}");
    return props.Fingerprint(Yaml("[{prop: table}]")).Value();
  };
  EXPECT_NE(fingerprint("1", "1"), fingerprint("2", "1"));
  EXPECT_EQ(fingerprint("1", "1"), fingerprint("1", "2"));
}

TEST_F(PropsTest, FaultsAreReportedWhereTheyWereWritten) {
  const std::pair<const char*, const char*> kCases[] = {
      {"{cube: 1}", "needs one of the keys"},
      {"{box: 1, radius: 2}", "unknown key \"radius\""},
      {"{box: [1, 0, 1]}", "greater than 0"},
      {"{box: 1, material: gold leaf}", "gold leaf"},
      {"{pipe: [[0, 0, 0], [0, 0, 0]], radius: 1}", "two different points"},
      {"{prop: loop}", "contains itself"},
  };
  for (const auto& entry : kCases) {
    // The loop is defined in every case but used only in the last, so defining it must not be what
    // raises the fault.
    EXPECT_THAT([&] { Build(entry.first, "loop: {parts: [{prop: loop}]}"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("test.yaml:1"), HasSubstr(entry.second))));
  }
}

TEST_F(PropsTest, CreasesAreDarkerThanOpenFaces) {
  // Shade is stored per vertex, so the large top face needs vertices near the foot of the post to
  // show a crease there.
  Mesh mesh = Subdivided(Build("{box: [4, 1, 4]}, {box: [1, 3, 1]}").mesh, 0.5f);
  ShadeCreases(mesh, 1);
  const auto shadeAt = [&](const Vec3& place, const Vec3& normal) {
    // Faces that meet at an edge have vertices in the same place, and the normal's share of the
    // distance picks the one on the wanted face.
    const auto remoteness = [&](const Vertex& v) { return Distance(v.position, place) + Distance(v.normal, normal); };
    return std::ranges::min(mesh.vertices, {}, remoteness).color.r;
  };
  EXPECT_EQ(shadeAt({2, 0.5f, 2}, kUp), 255);
  EXPECT_LT(shadeAt({0.5f, 0.5f, 0}, kUp), 240);
}

}  // namespace
}  // namespace kessfall::bake
