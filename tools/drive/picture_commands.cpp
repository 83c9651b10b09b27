// Commands that look at the game. `camera`, `show` and `texture` are for trying things out.
#include "drive/command.h"
#include "drive/pictures.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

/// "TEXTURE FILE".
Json SaveTexture(Driver&, Arguments& arguments) {
  const auto texture = Content::Get<Texture>(arguments.Word("a texture"));
  SavePicture(*texture, arguments.Rest("a file"));
  return {{"width", texture->width}, {"height", texture->height}};
}

// Draws on request and reads the pixels straight afterwards, with no frame in between, so the file
// and the returned counts belong to the same picture.
Json Shot(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Rest("a file");
  Display& display = NeedDisplay(driver);
  const DrawCounts counts = display.Draw();
  SavePicture(display.ReadPixels(), path);
  return {{"drawCalls", counts.drawCalls}, {"triangles", counts.triangles}};
}

/// "X Y Z YAW PITCH [FOV]" or "off".
Json PlaceCamera(Driver& driver, Arguments& arguments) {
  // Stays empty for "off", and storing the empty value below is what takes the free camera away
  // again.
  std::optional<FreeCamera> camera;
  if (arguments.NextIsNumber()) {
    camera.emplace(arguments.Position());
    // The line gives the yaw first, but Euler wants the pitch first. C++ doesn't fix the order in
    // which call arguments are evaluated, so the yaw is read in a statement of its own.
    const float yaw = arguments.Number("a yaw");
    camera->rotation = Euler(arguments.Number("a pitch"), yaw, 0);
    // A field of view of 200 becomes 170 and one of 0 becomes 1. Without the number, the camera
    // keeps the default of FreeCamera.
    if (!arguments.AtEnd()) camera->fieldOfView = glm::clamp(arguments.Number("a field of view"), 1.0f, 170.0f);
  } else if (arguments.Word("a position or \"off\"") != "off") {
    throw std::runtime_error("expected a position or \"off\"");
  }
  arguments.End();
  // Set last, so a line that was refused above leaves the earlier camera in place.
  NeedDisplay(driver).freeCamera = camera;
  return {};
}

/// "MESH X Y Z [YAW]".
Json Show(Driver&, Arguments& arguments) {
  const auto mesh = Content::Get<Mesh>(arguments.Word("a mesh"));
  const Vec3 position = arguments.Position();
  const float yaw = arguments.AtEnd() ? 0 : arguments.Number("a yaw");
  arguments.End();
  // Named after the mesh, which is the name `place` and `send` can look it up by.
  const Ref<GameObject> object = CreateObject(mesh.Name());
  object->SetPose(position, Yaw(yaw));
  object->AddComponent<MeshRenderer>()->mesh = mesh;
  return {{"bounds", ToJson(mesh->bounds)}};
}

const Commands kCommands{{"shot", Shot}, {"camera", PlaceCamera}, {"show", Show}, {"texture", SaveTexture}};

}  // namespace
}  // namespace kessfall::drive
