// The part of the gallery that shows what the player carries and reads.
#include <algorithm>

#include "drive/command.h"
#include "drive/contact_sheet.h"
#include "drive/pictures.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

/// The textures whose names begin with `prefix`, and how they are laid out.
struct Album {
  std::string_view prefix;
  std::string_view file;
  glm::ivec2 cell;
  int columns;
  int rows;
};

constexpr std::string_view kItemPrefix = "items/";
/// Upright pages are as large as the viewer shows them on a screen 720 high.
const Album kAlbums[] = {
    {kItemPrefix, "_cells", {150, 150}, 12, 10},
    {"documents/", "_documents", {484, 730}, 4, 2},
    {"monitors/", "_monitors", {640, 480}, 3, 3},
    {"overlays/", "_overlays", {640, 360}, 3, 3},
};
const Album kFloorAlbum = {kItemPrefix, "_items", {240, 135}, 8, 7};

constexpr std::string_view kFloorRoom = "room2";
constexpr Vec3 kSpot(-1, 0, -2);
constexpr Vec3 kEye(0.6f, 2.45f, 2.2f);  ///< From the spot.
constexpr float kFloorFieldOfView = 15;
const Vec3 kBackdrop(58, 60, 62);

/// Shrinks `picture` if it must, and centres it on a backdrop of `size`.
Texture Fitted(const Texture& picture, const glm::ivec2& size) {
  constexpr int kSamples = 3;
  const Vec2 source(picture.width, picture.height);
  const float step = std::max({1.0f, source.x / size.x, source.y / size.y});
  Texture fitted{.width = size.x, .height = size.y};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Vec3 sum(0);
      for (int i = 0; i < kSamples * kSamples; ++i) {
        const Vec2 within = (Vec2(i % kSamples, i / kSamples) + 0.5f) / float{kSamples};
        const glm::ivec2 at(glm::floor((Vec2(x, y) + within - Vec2(size) / 2.0f) * step + source / 2.0f));
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < picture.width && at.y < picture.height;
        const Vec4 pixel = inside ? Vec4(picture.At(at.x, at.y)) : Vec4(0);
        sum += glm::mix(kBackdrop, Vec3(pixel), pixel.a / 255);
      }
      fitted.pixels.emplace_back(sum / float{kSamples * kSamples}, 255);
    }
  }
  return fitted;
}

/// Saves what `pictureOf` makes of each name in the album, and returns how many there are.
size_t SaveAlbum(const Album& album, const std::filesystem::path& folder, const auto& pictureOf) {
  std::vector<LabelledPicture> pictures;
  for (const std::string& name : Content::Names<Texture>()) {
    if (!name.starts_with(album.prefix)) continue;
    const std::string id = name.substr(album.prefix.size());
    pictures.push_back({id, Fitted(pictureOf(id), album.cell)});
  }
  SaveContactSheets(pictures, album.columns, album.rows, folder / album.file);
  return pictures.size();
}

/// Each item on a corridor's floor, seen from eye level. No frame runs, so no level is needed around them.
size_t SaveItemsOnFloor(Driver& driver, const std::filesystem::path& folder) {
  Display& display = NeedDisplay(driver);
  LoadScene("Empty");
  driver.Frame();
  const Ref<GameObject> room = Instantiate(Content::Get<Template>(kFloorRoom), Vec3(0));
  room->SetActive(true);
  const Ref<GameObject> eye = CreateObject("Eye", room);
  eye->SetPose(kSpot + kEye, LookRotation(-kEye));
  eye->AddComponent<Camera>()->fieldOfView = kFloorFieldOfView;

  const size_t count = SaveAlbum(kFloorAlbum, folder, [&](const std::string& id) {
    const Ref<GameObject> item = Instantiate(Content::Get<Template>(id), kSpot);
    display.Draw();
    item->SetActive(false);
    return display.ReadPixels();
  });
  room->SetActive(false);
  return count;
}

/// "FOLDER".
Json ItemGallery(Driver& driver, Arguments& arguments) {
  const std::filesystem::path folder = arguments.Rest("a folder");
  std::filesystem::create_directories(folder);
  Json counts = {{kFloorAlbum.file, SaveItemsOnFloor(driver, folder)}};
  for (const Album& album : kAlbums) {
    counts[album.file] = SaveAlbum(
        album, folder, [&](const std::string& id) { return *Content::Get<Texture>(std::string(album.prefix) + id); });
  }
  return {{"pictures", counts}};
}

const Commands kCommands{{"items", ItemGallery}};

}  // namespace
}  // namespace kessfall::drive
