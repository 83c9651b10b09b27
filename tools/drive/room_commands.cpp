// Commands that show rooms to their authors, each alone in an empty scene.
#include <algorithm>

#include "drive/command.h"
#include "drive/contact_sheet.h"
#include "drive/pictures.h"
#include "drive/room_stage.h"
#include "platform/content/content.h"
#include "platform/render/camera.h"

namespace kessfall::drive {
namespace {

using bake::RoomViews;

constexpr int kOverviewRows = 4;
constexpr int kOverviewColumns = 3;

// What one round of a room's views yields. `most` holds the highest value of each count on its
// own, not the counts of one view.
struct Tour {
  std::vector<LabelledPicture> pictures;
  DrawCounts most;
  std::vector<std::string> unreachable;
};

Tour TourOf(const std::string& room, Driver& driver) {
  // Asked for first, so that without a display the command fails before the scene is replaced.
  Display& display = NeedDisplay(driver);
  const Asset<RoomViews> views = Content::Get<RoomViews>(room);
  const Ref<GameObject> object = StageRoom(room, driver);

  // Worked out before the loop, while no view has woken anything in the room yet.
  Tour tour{.unreachable = Unreachable(*object)};
  for (const RoomViews::View& view : views->views) {
    Camera& camera = AimCamera(*object, view);
    Wake(*object, view, true);
    const DrawCounts counts = display.Draw();
    // Undone right after the draw, so that what this view woke doesn't show up in the next one.
    Wake(*object, view, false);
    // Views with 100 calls and 9000 triangles, and 150 calls and 4000 triangles, give 150 and
    // 9000.
    tour.most = {std::max(tour.most.drawCalls, counts.drawCalls), std::max(tour.most.triangles, counts.triangles)};
    tour.pictures.push_back({fmt::format("{}  {}", room, view.label), display.ReadPixels()});
    // Each view gets a new camera below the room, so the old one is switched off before the next
    // is made.
    camera.Owner().SetActive(false);
  }
  object->SetActive(false);
  return tour;
}

Json Save(const Tour& tour, const std::string& path) {
  // Up to four views stand in two columns, and five or more in three.
  SavePicture(ContactSheet(tour.pictures, tour.pictures.size() > 4 ? 3 : 2), path);
  return {{"drawCalls", tour.most.drawCalls}, {"triangles", tour.most.triangles}, {"unreachable", tour.unreachable}};
}

/// "NAME FILE".
Json ShowRoom(Driver& driver, Arguments& arguments) {
  const std::string room = arguments.Word("a room");
  const std::string path = arguments.Rest("a file");
  return Save(TourOf(room, driver), path);
}

/// "FOLDER": a sheet for each room, and overviews that have the first view of each.
Json Gallery(Driver& driver, Arguments& arguments) {
  const std::filesystem::path folder = arguments.Rest("a folder");
  std::filesystem::create_directories(folder);
  Json rooms = Json::object();
  std::vector<LabelledPicture> firsts;
  for (const std::string& room : Content::Names<RoomViews>()) {
    const Tour tour = TourOf(room, driver);
    // Written as soon as the room is done, so a failure in a later room leaves the earlier sheets
    // on disk.
    rooms[room] = Save(tour, folder / (room + ".png"));
    firsts.push_back(tour.pictures.front());
  }
  SaveContactSheets(firsts, kOverviewColumns, kOverviewRows, folder / "_overview");
  return {{"rooms", rooms}};
}

const Commands kCommands{{"room", ShowRoom}, {"gallery", Gallery}};

}  // namespace
}  // namespace kessfall::drive
