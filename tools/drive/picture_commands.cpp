// Commands that look at the game. `camera`, `show` and `texture` are for trying things out.
#include <fstream>

#include "drive/command.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

Display& NeedDisplay(Driver& driver) {
  if (!driver.CurrentDisplay()) throw std::runtime_error("nothing can be drawn without --render");
  return *driver.CurrentDisplay();
}

void WritePng(const std::string& path, const Texture& picture) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << EncodePng(picture) << std::flush)) throw std::runtime_error("cannot write " + path);
}

/// "TEXTURE FILE".
Json SaveTexture(Driver&, Arguments& arguments) {
  const auto texture = Content::Get<Texture>(arguments.Word("a texture"));
  WritePng(arguments.Rest("a file"), *texture);
  return {{"width", texture->width}, {"height", texture->height}};
}

Json Shot(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Rest("a file");
  Display& display = NeedDisplay(driver);
  const DrawCounts counts = display.Draw();
  WritePng(path, display.ReadPixels());
  return {{"drawCalls", counts.drawCalls}, {"triangles", counts.triangles}};
}

/// "X Y Z YAW PITCH [FOV]" or "off".
Json PlaceCamera(Driver& driver, Arguments& arguments) {
  std::optional<FreeCamera> camera;
  if (arguments.NextIsNumber()) {
    camera.emplace(arguments.Position());
    const float yaw = arguments.Number("a yaw");
    camera->rotation = Euler(arguments.Number("a pitch"), yaw, 0);
    if (!arguments.AtEnd()) camera->fieldOfView = glm::clamp(arguments.Number("a field of view"), 1.0f, 170.0f);
  } else if (arguments.Word("a position or \"off\"") != "off") {
    throw std::runtime_error("expected a position or \"off\"");
  }
  arguments.End();
  NeedDisplay(driver).freeCamera = camera;
  return {};
}

/// "MESH X Y Z [YAW]".
Json Show(Driver&, Arguments& arguments) {
  const auto mesh = Content::Get<Mesh>(arguments.Word("a mesh"));
  const Vec3 position = arguments.Position();
  const float yaw = arguments.AtEnd() ? 0 : arguments.Number("a yaw");
  arguments.End();
  const Ref<GameObject> object = CreateObject(mesh.Name());
  object->SetPose(position, Yaw(yaw));
  object->AddComponent<MeshRenderer>()->mesh = mesh;
  return {{"bounds", ToJson(mesh->bounds)}};
}

const Commands kCommands{{"shot", Shot}, {"camera", PlaceCamera}, {"show", Show}, {"texture", SaveTexture}};

}  // namespace
}  // namespace kessfall::drive
