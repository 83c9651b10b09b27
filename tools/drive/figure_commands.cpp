// Commands for looking at figures and their clips.
#include <filesystem>

#include "drive/command.h"
#include "drive/contact_sheet.h"
#include "drive/pictures.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

constexpr std::string_view kFigurePrefix = "figures/";
constexpr int kFramesInAStrip = 6;
constexpr int kStripYaw = 60;
constexpr float kFieldOfView = 20;
/// From the camera to the figure, in lengths of its farthest reach.
constexpr float kViewingDistance = 3.2f;
/// A figure that starts in this clip waits below the floor, so it is seen round as it stands once it is up.
constexpr std::string_view kOutOfSight = "hidden";
constexpr std::string_view kStanding = "idle";

void Hold(Animator& animator, const std::string& clip, float seconds) {
  animator.speed = 0;
  animator.PlayState(clip);
  animator.State(clip).time = seconds;
}

/// "TEMPLATE CLIP SECONDS X Y Z [YAW]": a copy of the template, held at that moment of the clip.
Json SpawnPosed(Driver&, Arguments& arguments) {
  const auto source = Content::Get<Template>(arguments.Word("a template"));
  const std::string clip = arguments.Word("a clip");
  const float seconds = arguments.Number("a time");
  const Vec3 position = arguments.Position();
  const float yaw = arguments.AtEnd() ? 0 : arguments.Number("a yaw");
  arguments.End();
  const Ref<Animator> animator = Instantiate(source, position, Yaw(yaw))->GetComponentInChildren<Animator>();
  Hold(*animator, clip, seconds);
  return {{"length", animator->State(clip).Length()}};
}

/// The middle of a picture, which is all that a figure fills.
Texture Squared(const Texture& picture) {
  const int side = std::min(picture.width, picture.height);
  Texture square{.width = side, .height = side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      square.pixels.push_back(picture.At(x + (picture.width - side) / 2, y + (picture.height - side) / 2));
  }
  return square;
}

/// A row that goes once round the figure, and a row for each clip.
std::vector<LabelledPicture> PicturesOf(const std::string& name, Driver& driver) {
  Display& display = NeedDisplay(driver);
  const Ref<GameObject> figure = Instantiate(Content::Get<Template>(name), Vec3(0));
  Animator& animator = *figure->GetComponent<Animator>();
  const Bounds bounds = figure->GetComponent<SkinnedMeshRenderer>()->WorldBounds();
  const float size = std::max({bounds.max.y, bounds.max.x, bounds.max.z, -bounds.min.z});
  Camera& camera = *Camera::Main();
  camera.fieldOfView = kFieldOfView;
  camera.Owner().SetPose(Vec3(0, bounds.max.y / 2, size * kViewingDistance), Yaw(180));

  std::vector<LabelledPicture> pictures;
  const auto take = [&](std::string label, int yaw) {
    figure->SetRotation(Yaw(static_cast<float>(yaw)));
    driver.Frame();
    display.Draw();
    pictures.push_back({std::move(label), Squared(display.ReadPixels())});
  };
  if (animator.clip == kOutOfSight && animator.Has(kStanding)) Hold(animator, std::string(kStanding), 0);
  for (const int yaw : std::array<int, kFramesInAStrip>{0, 45, 90, 180, 270, 315}) take(yaw == 0 ? name : "", yaw);
  for (const AnimationClip& clip : animator.Clips()->clips) {
    for (int frame = 0; frame < kFramesInAStrip; ++frame) {
      Hold(animator, clip.name, clip.length * static_cast<float>(frame) / kFramesInAStrip);
      take(frame == 0 ? clip.name : "", kStripYaw);
    }
  }
  figure->SetActive(false);
  return pictures;
}

/// "FOLDER": a sheet for each figure.
Json FigureGallery(Driver& driver, Arguments& arguments) {
  const std::filesystem::path folder = arguments.Rest("a folder");
  std::filesystem::create_directories(folder / kFigurePrefix);
  LoadScene("Studio");
  driver.Frame();
  Json figures = Json::array();
  for (const std::string& name : Content::Names<Template>()) {
    if (!name.starts_with(kFigurePrefix)) continue;
    SavePicture(ContactSheet(PicturesOf(name, driver), kFramesInAStrip), folder / (name + ".png"));
    figures.push_back(name);
  }
  return {{"figures", figures}};
}

const Commands kCommands{{"pose", SpawnPosed}, {"figures", FigureGallery}};

}  // namespace
}  // namespace kessfall::drive
