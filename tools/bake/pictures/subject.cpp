/*
 * Room, parts and posed figures are merged into one mesh and one list of lights. The room has to
 * go in first: its counts of triangles and lights mark where baked light ends and everything after
 * it begins.
 */
#include "bake/pictures/subject.h"

#include "bake/rooms/room_template.h"
#include "platform/animation/clip.h"

namespace kessfall::bake::pictures {
namespace {

// The offsets are the sizes before this piece is added, so indices must be moved over before the
// vertices. After 100 vertices, index 5 becomes 105. Skin and light map are not carried over.
void Append(Mesh& whole, const Mesh& piece) {
  for (SubMesh part : piece.subMeshes) {
    part.firstIndex += whole.indices.size();
    whole.subMeshes.push_back(part);
  }
  for (const uint32_t index : piece.indices) whole.indices.push_back(index + whole.vertices.size());
  whole.vertices.insert(whole.vertices.end(), piece.vertices.begin(), piece.vertices.end());
}

void AddRoom(Subject& subject, const Data& name) {
  const auto summary = Decode<Asset<rooms::RoomSummary>>(name);
  for (uint32_t section = 0; section < summary->sections; ++section) {
    Append(subject.mesh, *Content::Get<Mesh>(rooms::SectionName(name.AsText(), section)));
  }
  subject.mesh.lightMap = rooms::LightMapName(name.AsText());
  // Taken while the mesh holds nothing but the room; three indices make a triangle.
  subject.roomTriangles = subject.mesh.indices.size() / 3;
  subject.lights = summary->lights;
  subject.roomLights = subject.lights.size();
}

// Poses a copy of the mesh, leaving the loaded asset as it was. The clip is sampled for each bone
// at `time`, or at 0 without one, and the vertices are moved for good, so tracing needs no
// skeleton.
Mesh PosedFigure(const Data& figure) {
  figure.AllowKeys({"mesh", "rig", "clip", "time", "at", "turn"});
  Mesh mesh = *Decode<Asset<Mesh>>(figure.At("mesh"));
  const auto rig = Decode<Asset<ClipSet>>(figure.At("rig"));
  const AnimationClip* clip = rig->Find(figure.At("clip").AsText());
  if (!clip) figure.Fail("the rig has no clip \"{}\"", figure["clip"].AsText());

  Pose pose;
  for (size_t bone = 0; bone < rig->skeleton.bones.size(); ++bone) {
    pose.push_back(clip->Sample(bone, DecodeOr(figure, "time", 0.0f)));
  }
  const std::vector<Mat4> bones = rig->skeleton.SkinMatrices(rig->skeleton.ToFigureSpace(pose));
  const Mat4 place = PoseMatrix(DecodeOr(figure, "at", Vec3(0)), DecodeOr(figure, "turn", Quat()));
  if (mesh.skin.empty()) figure.Fail("this mesh is not a figure");
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Mat4 blend(0);
    for (int slot = 0; slot < 4; ++slot) {
      // Checked even for a slot of weight 0, because the matrix is looked up regardless.
      if (mesh.skin[i].bones[slot] >= bones.size()) figure.Fail("the figure was not made for this rig");
      // Weights are bytes, with 255 for full influence: 204 and 51 blend two bones 0.8 to 0.2. The
      // figure's place is part of the blend, so normals are turned by it as well.
      blend += place * bones[mesh.skin[i].bones[slot]] * (mesh.skin[i].weights[slot] / 255.0f);
    }
    Vertex& vertex = mesh.vertices[i];
    vertex.position = blend * Vec4(vertex.position, 1);
    vertex.normal = Normalized(Mat3(blend) * vertex.normal);
  }
  return mesh;
}

}  // namespace

Subject ReadSubject(const Data& picture, const Props& props) {
  Subject subject;
  if (!picture["room"].IsNull()) AddRoom(subject, picture["room"]);
  // Without `parts` this adds nothing, and a picture of a room or figures alone passes the check
  // below.
  const Model model = props.Build(picture["parts"]);
  Append(subject.mesh, model.mesh);
  subject.lights.insert(subject.lights.end(), model.lights.begin(), model.lights.end());
  for (const Data& figure : picture["figures"].Items()) Append(subject.mesh, PosedFigure(figure));
  if (subject.mesh.indices.empty()) picture.Fail("this picture shows nothing");
  return subject;
}

}  // namespace kessfall::bake::pictures
