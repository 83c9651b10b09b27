/*
 * Checks the figure baker in two ways: on small rigs and bodies written here as YAML, and on the
 * finished people loaded from the content. The rig tests build a four-legged beast with a single
 * clip and follow its joints through the frames. The body tests put pieces on that beast's
 * skeleton, then measure the triangles that come out: area, volume, normals, materials and bones.
 * The last tests pose the real meshes with their rigs and look at height, far version and sliding
 * soles.
 */
#include <algorithm>
#include <map>
#include <set>

#include "bake/core/yaml.h"
#include "bake/figures/body/body.h"
#include "bake/figures/body/piece.h"
#include "bake/figures/rig/rig.h"
#include "support/engine_test.h"

namespace kessfall::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A beast that is nothing like a person: four legs, the hind ones bending backwards.
constexpr auto kBeast = R"(
bones:
  body: {at: [0, 1, 0]}
  foreleg: {at: [0.2, 1, 0.5], parent: body, mirror: true}
  foreshin: {at: [0.2, 0.5, 0.6], parent: foreleg, mirror: true}
  forefoot: {at: [0.2, 0, 0.5], parent: foreshin, mirror: true}
  hindleg: {at: [0.2, 1, -0.5], parent: body, mirror: true}
  hindshin: {at: [0.2, 0.5, -0.6], parent: hindleg, mirror: true}
  hindfoot: {at: [0.2, 0, -0.5], parent: hindshin, mirror: true}
poses:
  stand: {forefoot: {reach: [0.2, 0, 0.5]}, hindfoot: {reach: [0.2, 0, -0.5]}}
  circular: [circular]
)";

// The clip is the only one in the rig, so the tests find it as `clips.front()`. It is written in
// YAML's flow style, and "{}" will do where just the skeleton matters.
ClipSet BeastWith(const std::string& clip) {
  return BuildRig(ParseYaml(kBeast + ("clips: {only: " + clip + "}"), "beast.yaml"));
}

// The bone must exist, since the result of `Find` is used as it comes. A mirrored bone is named
// with its side: "forefoot.R" lies at positive x, where the rig describes it, and "forefoot.L" at
// negative x.
Vec3 JointIn(const ClipSet& rig, const Pose& pose, std::string_view bone) {
  return rig.skeleton.ToFigureSpace(pose)[*rig.skeleton.Find(bone)].position;
}

std::vector<Vec3> Posed(const Mesh& mesh, const ClipSet& rig, const Pose& pose) {
  const std::vector<Mat4> matrices = rig.skeleton.SkinMatrices(rig.skeleton.ToFigureSpace(pose));
  std::vector<Vec3> points;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Vertices that hang first of all on a ".shadow" bone are left out. The choice depends on the
    // mesh and not on the pose, so the same index means the same vertex in each pose of one mesh.
    const bool isShadow = rig.skeleton.bones[mesh.skin[i].bones[0]].name.ends_with(".shadow");
    if (!isShadow) points.push_back(PosedPosition(mesh, i, matrices));
  }
  return points;
}

TEST(RigTest, AGaitHoldsAPlantedFootStillOnTheGroundAndKeepsEachKneesDirection) {
  const ClipSet rig = BeastWith(
      "{length: 1, pose: stand, gait: {speed: 1.5, contact: 0.5, event: Step,"
      " feet: {forefoot.R: 0, hindfoot.L: 0, forefoot.L: 0.5, hindfoot.R: 0.5}}}");
  const AnimationClip& trot = rig.clips.front();
  // The frames include both ends of the clip, so there is one step fewer than there are frames.
  const size_t steps = trot.frames.size() - 1;
  for (size_t frame = 0; frame < steps / 2; ++frame) {
    const auto joint = [&](std::string_view bone) { return JointIn(rig, trot.frames[frame], bone); };
    // In half a second of contact at a speed of 1.5 the ground passes by 0.75. The foot rests at z
    // = -0.5 and so lands half of that ahead, at -0.125. From there it must go back just as fast
    // as the ground, and adding the way travelled gives the landing point in each frame.
    EXPECT_LT(Distance(joint("hindfoot.L") + kForward * (1.5f * frame / steps), {-0.2f, 0, -0.125f}), 1e-3f);
    // The hind knee stays behind the middle between hip and foot, and the front one, below, ahead
    // of it. A solver that bent a leg the wrong way would swap the two.
    EXPECT_LT(joint("hindshin.L").z, (joint("hindleg.L").z + joint("hindfoot.L").z) / 2);
    EXPECT_GT(joint("foreshin.L").z, (joint("foreleg.L").z + joint("forefoot.L").z) / 2);
  }
  // This foot is half a cycle behind, so it swings during the first half and is well off the
  // ground a quarter of the way in.
  EXPECT_GT(JointIn(rig, trot.frames[steps / 4], "forefoot.L").y, 0.05f);
  // One step for each of the four feet.
  EXPECT_EQ(trot.events.size(), 4u);
}

TEST(RigTest, FeetStayPlantedBetweenKeyPoses) {
  const ClipSet rig =
      BeastWith("{pose: stand, keys: [[0, {}], [1, {body: {move: [0.1, -0.6, 0], turn: [15, 0, 0]}}]]}");
  // The frames between the keys matter most here. The body sinks by 0.6 and turns, and blending
  // the leg's angles alone would let the foot drift on the way, even if it stood right at both
  // keys.
  for (const Pose& frame : rig.clips.front().frames) {
    EXPECT_LT(Distance(JointIn(rig, frame, "forefoot.L"), {-0.2f, 0, 0.5f}), 1e-3f);
  }
}

TEST(RigTest, FaultsAreReportedWithTheirPlace) {
  // The case with "two-bone limb" asks the top bone of a leg to reach, which has no two leg bones
  // above it to bend. The one after it has a gait but no pose, so nothing says where the foot
  // rests.
  const std::pair<const char*, const char*> cases[] = {
      {"{pose: {tail: [1, 0, 0]}}", "unknown bone \"tail\""},
      {"{pose: sit}", "unknown pose \"sit\""},
      {"{pose: circular}", "builds on itself"},
      {"{pose: {foreleg: {reach: [0, 0, 0]}}}", "two-bone limb"},
      {"{length: 1, gait: {speed: 1, feet: {forefoot.R: 0}}}", "a place to reach"},
      {"{length: 1, pose: stand, gait: {speed: 9, feet: {forefoot.R: 0}}}", "stride is too long"},
  };
  for (const auto& [clip, fault] : cases) {
    EXPECT_THAT([&] { BeastWith(clip); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("beast.yaml"), HasSubstr(fault))));
  }
}

using FigureTest = EngineTest;

TEST_F(FigureTest, ATwinnedPieceFacesOutwardsKeepsItsBorderAndFollowsItsOwnSide) {
  const ClipSet rig = BeastWith("{}");
  SkinnedMeshBuilder builder;
  AddBody(ParseYaml(R"(
    paw:
      {material: skin, bone: forefoot.R, twin: true, cell: 0.02, triangles: 200, shapes: {
        pad: {ball: [0.5, 0, 0], radius: 0.2},
        top: {box: [0.5, 0.55, 0], size: 1, mode: paint, material: fabric}}})",
                    "paw.yaml"),
          rig.skeleton, builder);
  const Mesh mesh = builder.Build(rig);

  // The budget of 200 triangles holds for one paw, and the twin doubles it.
  EXPECT_NEAR(mesh.indices.size() / 3, 400, 20);
  ASSERT_EQ(mesh.subMeshes.size(), 2u);
  float volume = 0;
  for (const SubMesh& part : mesh.subMeshes) {
    for (size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
      const auto corner = [&](int which) { return mesh.vertices[mesh.indices[i + which]].position; };
      const bool right = corner(0).x > 0;
      // Seen from the centre of the ball on the corner's own side. The length must then be the
      // radius, 0.2, for the painted part too, since paint changes the material and not the shape.
      const Vec3 outwards = corner(0) - Vec3(right ? 0.5f : -0.5f, 0, 0);
      EXPECT_NEAR(glm::length(outwards), 0.2f, 0.005f);
      // The signed volume of the tetrahedron between the triangle and the centre. It is positive
      // when the triangle faces outwards, so if mirroring left the twin inside out, the two balls
      // would cancel out instead of adding up to two.
      volume += glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), outwards) / 6;
      // The painting box is 1 high about y = 0.55, so its lower side is at 0.05. Fabric must lie
      // above that border and skin below it, give or take 0.003.
      EXPECT_GT((corner(0).y - 0.05f) * (part.material == "fabric" ? 1 : -1), -0.003f);
      EXPECT_EQ(rig.skeleton.bones[mesh.skin[mesh.indices[i]].bones[0]].name, right ? "forefoot.R" : "forefoot.L");
    }
  }
  constexpr float kBallVolume = 4 * kPi / 3 * 0.2f * 0.2f * 0.2f;
  EXPECT_NEAR(volume / kBallVolume, 2, 0.25f);
}

// However few triangles a piece is simplified to, a round surface is shaded as round and a sharp edge stays sharp.
TEST_F(FigureTest, ACoarsePieceIsShadedAsItsShapeIsAndKeepsItsCreases) {
  const ClipSet rig = BeastWith("{}");
  SkinnedMeshBuilder builder;
  AddBody(ParseYaml(R"(
    egg: {material: skin, bone: body, cell: 0.02, triangles: 60, shapes: {shell: {ball: [0, 1, 0], radius: [0.3, 0.4, 0.3]}}}
    crate: {material: fabric, bone: body, cell: 0.02, triangles: 60, crease: 45, shapes: {
      block: {box: [1, 1, 0], size: 0.4}}})",
                    "shapes.yaml"),
          rig.skeleton, builder);
  const Mesh mesh = builder.Build(rig);
  ASSERT_EQ(mesh.subMeshes.size(), 2u);
  for (const SubMesh& part : mesh.subMeshes) {
    float worst = 0;
    for (size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
      const Vertex& vertex = mesh.vertices[mesh.indices[i]];
      Vec3 exact;
      // A normal of an ellipsoid is the offset from its centre divided by the squared radii, here
      // 0.3² = 0.09 and 0.4² = 0.16.
      if (part.material == "skin") {
        // The ellipsoid's own normal at the point.
        exact = glm::normalize((vertex.position - Vec3(0, 1, 0)) / Vec3(0.09f, 0.16f, 0.09f));
      } else {
        // A face that lies in a side of the cube has that side's normal at every corner.
        const size_t face = i - (i - part.firstIndex) % 3;
        // `face` is the first index of the triangle that holds `i`: with `firstIndex` 6 and `i`
        // 10, it is 10 - 4 % 3 = 9.
        const auto corner = [&](size_t which) { return mesh.vertices[mesh.indices[face + which]].position; };
        const Vec3 own = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        const glm::length_t axis = glm::abs(own).x > 0.98f ? 0 : glm::abs(own).y > 0.98f ? 1 : 2;
        // A triangle more than about 11 degrees off each axis cuts across an edge of the cube and
        // has no side's normal to be compared with.
        if (std::abs(own[axis]) < 0.98f) continue;
        exact = Vec3(0);
        exact[axis] = own[axis] > 0 ? 1 : -1;
      }
      // Rounding can push the product of two unit vectors just above 1, where `acos` gives NaN.
      // `std::max` would keep `worst` in that case, and the corner would go unmeasured.
      worst = std::max(worst, glm::degrees(std::acos(std::min(1.0f, glm::dot(vertex.normal, exact)))));
    }
    EXPECT_LT(worst, 3) << part.material;
  }
}

// A piece's triangles are spent where it shows: a ball half buried in a block keeps its whole count above it.
TEST_F(FigureTest, APieceSpendsItsTrianglesOnWhatShowsOfIt) {
  const ClipSet rig = BeastWith("{}");
  SkinnedMeshBuilder builder;
  AddBody(ParseYaml(R"(
    head: {material: skin, bone: body, cell: 0.02, triangles: 300, shapes: {shell: {ball: [0, 1, 0], radius: 0.3}}}
    helmet: {material: plastic, bone: body, cell: 0.02, triangles: 60, covers: [head], shapes: {
      block: {box: [0, 1.25, 0], size: [0.8, 0.5, 0.8]}}})",
                    "covered.yaml"),
          rig.skeleton, builder);
  const Mesh mesh = builder.Build(rig);
  const auto skin = std::ranges::find(mesh.subMeshes, std::string("skin"), &SubMesh::material);
  // Asserted, since the lines below dereference it.
  ASSERT_NE(skin, mesh.subMeshes.end());
  // The block reaches from y = 1 to 1.5 and hides the upper half of the ball. Nearly the full
  // budget of 300 must be left for the lower half; simplifying first and cutting afterwards would
  // leave far fewer.
  EXPECT_GT(skin->indexCount / 3, 270u);
  for (size_t i = skin->firstIndex; i < skin->firstIndex + skin->indexCount; ++i) {
    // The cut may lie a little inside the block, by one and a half cells of 0.02, so that no gap
    // shows at its edge.
    EXPECT_LT(mesh.vertices[mesh.indices[i]].position.y, 1.03f);
  }
}

// A fine piece that is the same either side stays so once simplified; one that is not is simplified as it is.
TEST_F(FigureTest, ASymmetricPieceIsSimplifiedAlikeOnBothSides) {
  const ClipSet rig = BeastWith("{}");
  // The second round, with a cheek on one side only, also shows that the comparison below can tell
  // a lopsided face from an even one.
  for (const auto& [lump, symmetric] : {std::pair{"mirror: true", true}, {"mirror: false", false}}) {
    SkinnedMeshBuilder builder;
    AddBody(ParseYaml(std::string(R"(
      face: {material: skin, bone: body, cell: 0.01, triangles: 1200, shapes: {
        head: {ball: [0, 1, 0], radius: [0.3, 0.34, 0.28]},
        cheek: {ball: [0.17, 0.96, 0.16], radius: [0.09, 0.12, 0.1], blend: 0.05, )") +
                          lump + R"(},
        nose: {limb: [[0, 1.05, 0.27], [0, 0.95, 0.34]], radius: [0.02, 0.04], blend: 0.03}}})",
                      "face.yaml"),
            rig.skeleton, builder);
    const Mesh mesh = builder.Build(rig);
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
    // A point on the middle plane is its own mirror image, so it passes by itself.
    const auto mirrored = [&](const Vec3& point) {
      return std::ranges::any_of(
          points, [&](const Vec3& other) { return glm::distance(other, point * Vec3(-1, 1, 1)) < 1e-5f; });
    };
    EXPECT_EQ(std::ranges::all_of(points, mirrored), symmetric) << lump;
    // Keeps the symmetry from being reached by throwing most of the 1200 triangles away.
    EXPECT_GT(mesh.indices.size() / 3, 1000u) << lump;
  }
}

// Once simplified, a small painted spot is still round rather than six-sided, even one as small as a pupil, which lies
// within a cell and a half of its outline; and a band that crosses the middle of a piece that is the same either side
// keeps its edges straight there and leaves no gap in the skin.
TEST_F(FigureTest, PaintKeepsItsOutlineOnceSimplified) {
  const ClipSet rig = BeastWith("{}");
  SkinnedMeshBuilder builder;
  AddBody(ParseYaml(R"(
    face: {material: skin, bone: body, cell: 0.01, triangles: 1200, shapes: {
      head: {ball: [0, 1, 0], radius: 0.3},
      band: {box: [0, 1, 0.3], size: [0.2, 0.021, 0.2], mode: paint, material: fabric},
      spot: {ball: [0.12, 1.12, 0.25], radius: [0.03, 0.03, 0.1], mirror: true, mode: paint, material: plastic},
      pupil: {ball: [0.12, 0.9, 0.25], radius: [0.014, 0.014, 0.1], mirror: true, mode: paint, material: leather}}})",
                    "painted.yaml"),
          rig.skeleton, builder);
  const Mesh mesh = builder.Build(rig);

  // Edges are known by the positions of their ends and not by vertex indices, because two
  // materials that meet have vertices of their own along the border. By index, each such border
  // would look like a gap.
  std::map<std::tuple<float, float, float, float, float, float>, int> edges;
  float spotArea = 0, pupilArea = 0;
  for (const SubMesh& part : mesh.subMeshes) {
    for (size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
      // The remainder lets `corner(3)` mean the first corner again, which closes the triangle's
      // third edge.
      const auto corner = [&](size_t which) { return mesh.vertices[mesh.indices[i + which % 3]].position; };
      for (size_t which = 0; which < 3; ++which) {
        // The corners are copies: take them in order without holding on to a temporary.
        Vec3 from = corner(which), to = corner(which + 1);
        // Neighbouring triangles run along a shared edge in opposite directions; with the ends in
        // order, both give the same key.
        if (std::tie(to.x, to.y, to.z) < std::tie(from.x, from.y, from.z)) std::swap(from, to);
        ++edges[{from.x, from.y, from.z, to.x, to.y, to.z}];
        if (part.material == "fabric") {
          // The band is 0.021 high about y = 1, so its edges lie 0.0105 from the middle, and 0.002
          // is the slack.
          EXPECT_NEAR(corner(which).y, 1, 0.0105f + 0.002f) << corner(which).x;
        }
      }
      // Half the z of the cross product is the triangle's area as seen along z, so the curve of
      // the head doesn't count and the sum can be compared with flat circles.
      const float area = glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
      if (part.material == "plastic") spotArea += area;
      if (part.material == "leather") pupilArea += area;
    }
  }
  // Every edge has a face on either side: none borders a gap.
  for (const auto& [edge, faces] : edges) EXPECT_EQ(faces % 2, 0) << std::get<0>(edge) << " " << std::get<1>(edge);
  // The spots, as seen from the front: a hexagon would cover 83 % of the circles, an octagon 90 % and a twelve-sided
  // polygon 95.5 %.
  EXPECT_GT(spotArea / (2 * kPi * 0.03f * 0.03f), 0.93f);
  // Both sums cover a mirrored pair, hence the factor 2. The pupil is held to the stricter limit,
  // that of the twelve-sided polygon.
  EXPECT_GT(pupilArea / (2 * kPi * 0.014f * 0.014f), 0.955f);
}

// A tint with a rim lies in a shell about its shape's surface, as the dark ring about an iris does.
TEST_F(FigureTest, ATintWithARimShadesOnlyNearItsShapesSurface) {
  const ClipSet rig = BeastWith("{}");
  const auto eyeWith = [&](const std::string& ring) {
    const Data data = ParseYaml(
        "eye: {material: skin, bone: body, triangles: 100, shapes: {ball: {ball: [0, 1, 0], "
        "radius: 0.3}, ring: {ball: [0, 1, 0.3], radius: [0.1, 0.1, 0.2], " +
            ring + "}}}",
        "eye.yaml");
    return BodyPiece(data.Entries().front(), rig.skeleton);
  };
  const BodyPiece eye = eyeWith("rim: 0.02, mode: tint, color: \"#000000\"");
  // Starting from white, 1 means untouched and 0 fully black. The points lie on a line through the
  // ring's centre: x = 0.1 is on its surface, while 0 and 0.2 are both 0.1 away from it, five
  // times the rim.
  const auto shade = [&](float x) { return eye.Tinted(kWhite, {x, 1, 0.3f}).r; };
  EXPECT_EQ(shade(0), 1);  // Within the ring.
  EXPECT_LT(shade(0.1f), 0.01f);
  EXPECT_EQ(shade(0.2f), 1);  // Beyond it.
  // A rim on paint and a rim below zero are refused with the same message.
  for (const char* fault : {"rim: 0.02, mode: paint", "rim: -0.02, mode: tint"}) {
    EXPECT_THAT([&] { eyeWith(fault); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("eye.yaml"), HasSubstr("only a tint has a rim"))));
  }
}

struct Person {
  const char* figure;
  const char* rig;
};

constexpr Person kPeople[] = {{"figures/guard", "rigs/armedHuman"},
                              {"figures/soldier", "rigs/ladenHuman"},
                              {"figures/scientist", "rigs/human"},
                              {"figures/subject", "rigs/human"}};

TEST_F(FigureTest, PeopleNeitherFloatNorSink) {
  for (const Person& person : kPeople) {
    const auto mesh = Content::Get<Mesh>(person.figure);
    const auto rig = Content::Get<ClipSet>(person.rig);
    for (const AnimationClip& clip : rig->clips) {
      // Three samples stand for the whole clip; of 40 frames they are those at 0, 30 and 39.
      for (const Pose* pose : {&clip.frames.front(), &clip.frames[clip.frames.size() * 3 / 4], &clip.frames.back()}) {
        // The lowest vertex decides, so a figure passes with one foot in the air, but not with
        // both, nor with one below the floor.
        const float lowest = std::ranges::min(Posed(*mesh, *rig, *pose), {}, &Vec3::y).y;
        EXPECT_NEAR(lowest, 0, 0.04f) << person.figure << " in " << clip.name;
      }
    }
  }
}

TEST_F(FigureTest, AFarMeshIsCoarserInTheSameMaterialsAndBuiltOfTheFigureOwnVertices) {
  for (const Person& person : kPeople) {
    const auto mesh = Content::Get<Mesh>(person.figure);
    const auto far = Content::Get<Mesh>(std::string(person.figure) + ".far");
    // The far mesh has to save more than a fifth: for 30000 indices it must have fewer than 24000.
    EXPECT_LT(far->indices.size(), mesh->indices.size() * 4 / 5) << person.figure;
    EXPECT_EQ(far->bounds.min, mesh->bounds.min);
    EXPECT_EQ(far->bounds.max, mesh->bounds.max);
    // Asserted, since the loop reads both lists with one index.
    ASSERT_EQ(far->subMeshes.size(), mesh->subMeshes.size());
    for (size_t i = 0; i < far->subMeshes.size(); ++i) {
      EXPECT_EQ(far->subMeshes[i].material, mesh->subMeshes[i].material);
      EXPECT_GT(far->subMeshes[i].indexCount, 0u) << far->subMeshes[i].material;
    }

    // Each vertex, with its bones, is one of the figure's, and each is used.
    std::set<std::tuple<float, float, float, uint32_t, uint32_t>> own;
    // Puts the four bytes into one number, which a tuple in a `std::set` can put in order: the
    // bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
    const auto packed = [](const glm::u8vec4& bytes) {
      return uint32_t{bytes.x} | uint32_t{bytes.y} << 8 | uint32_t{bytes.z} << 16 | uint32_t{bytes.w} << 24;
    };
    const auto key = [&](const Mesh& of, size_t i) {
      const Vec3& at = of.vertices[i].position;
      // The positions are compared exactly. That works because the far mesh is meant to reuse the
      // figure's vertices, not to compute new ones.
      return std::tuple(at.x, at.y, at.z, packed(of.skin[i].bones), packed(of.skin[i].weights));
    };
    for (size_t i = 0; i < mesh->vertices.size(); ++i) own.insert(key(*mesh, i));
    ASSERT_EQ(far->skin.size(), far->vertices.size());
    std::vector<bool> used(far->vertices.size());
    // `at` throws on an index beyond the vertices, where a plain subscript would write out of
    // bounds.
    for (const uint32_t index : far->indices) used.at(index) = true;
    for (size_t i = 0; i < far->vertices.size(); ++i) {
      EXPECT_TRUE(own.contains(key(*far, i))) << person.figure << " " << i;
      EXPECT_TRUE(used[i]) << person.figure << " " << i;
    }
  }
}

TEST_F(FigureTest, SolesOnTheGroundDoNotSlide) {
  const auto mesh = Content::Get<Mesh>("figures/guard");
  const auto rig = Content::Get<ClipSet>("rigs/armedHuman");
  for (const AnimationClip* clip : {rig->Find("walk"), rig->Find("run")}) {
    // How far the figure moves over the ground from one frame to the next: at a speed of 1.5, a
    // clip of 1 second with 31 frames gives 0.05.
    const Vec3 travel = kForward * clip->groundSpeed * clip->length / float(clip->frames.size() - 1);
    std::vector<Vec3> before = Posed(*mesh, *rig, clip->frames.front());
    double slid = 0, travelled = 0;
    for (size_t frame = 1; frame < clip->frames.size() / 2; ++frame) {
      const std::vector<Vec3> after = Posed(*mesh, *rig, clip->frames[frame]);
      for (size_t i = 0; i < after.size(); ++i) {
        // Counts a vertex only if it is within 0.005 of the ground in both frames, so a foot that
        // is landing or lifting off is left out.
        if (std::max(before[i].y, after[i].y) > 0.005f) continue;
        // The clip runs on the spot, so a planted sole moves back by `travel` in the figure's
        // space. Adding it again leaves just the slip.
        slid += glm::length(Flattened(after[i] + travel - before[i]));
        travelled += travel.z;
      }
      before = after;
    }
    // The slip may be 2 % of the way covered. If no vertex ever touched the ground, 0 / 0 would
    // give NaN, which is not less than the limit, so the test fails then too.
    EXPECT_LT(slid / travelled, 0.02) << clip->name;
  }
}

}  // namespace
}  // namespace kessfall::bake
