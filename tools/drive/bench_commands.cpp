// The benchmark: the only place where the driver reads a real clock.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

#include "drive/command.h"
#include "drive/pictures.h"
#include "drive/room_stage.h"
#include "platform/content/asset_memory.h"
#include "platform/content/content.h"
#include "platform/os/os.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"

namespace kessfall::drive {
namespace {

template <class Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

Json Summary(std::vector<double> times) {
  std::ranges::sort(times);
  const auto rounded = [](double time) { return std::round(time * 1000) / 1000; };
  return {{"mean", rounded(std::reduce(times.begin(), times.end()) / times.size())},
          {"p99", rounded(times[(times.size() - 1) * 99 / 100])},
          {"max", rounded(times.back())},
          {"min", rounded(times.front())}};
}

Json Bench(Driver& driver, Arguments& arguments) {
  const auto frames = std::llround(arguments.Number("seconds") * driver.Options().fps);
  arguments.End();
  if (frames < 1) throw std::runtime_error("that is less than one frame");

  Display* display = driver.CurrentDisplay();
  DrawCounts most;
  const auto draw = [&] {
    if (!display) return;
    display->Prepare();
    const DrawCounts counts = display->Draw();
    display->Finish();
    most = {std::max(most.drawCalls, counts.drawCalls), std::max(most.triangles, counts.triangles)};
  };
  // The game would have drawn the frames before these, and done its loading then.
  const double loading = Milliseconds(draw);

  std::vector<double> logic;
  std::vector<double> logicWork;
  std::vector<double> drawing;
  const std::clock_t cpuStart = std::clock();
  for (long long frame = 0; frame < frames; ++frame) {
    const double workStart = ThreadMilliseconds();
    logic.push_back(Milliseconds([&] { driver.Frame(); }));
    logicWork.push_back(ThreadMilliseconds() - workStart);
    drawing.push_back(Milliseconds(draw));
  }
  const double cpu = 1000.0 * (std::clock() - cpuStart) / CLOCKS_PER_SEC / frames;

  Json work = Summary(logicWork);
  work["total"] = std::round(std::reduce(logicWork.begin(), logicWork.end()) * 1000) / 1000;
  return {
      {"frames", frames}, {"logicMs", Summary(logic)}, {"logicCpuMs", work},          {"drawMs", Summary(drawing)},
      {"cpuMs", cpu},     {"loadingMs", loading},      {"drawCalls", most.drawCalls}, {"triangles", most.triangles}};
}

/// "QUALITY SAMPLES SCALE": sets what the settings screen would, until that next applies its own.
Json SetScreen(Driver&, Arguments& arguments) {
  ScreenSettings settings = Screen::Settings();
  settings.quality = RoundToInt(arguments.Number("a quality level"));
  settings.samples = RoundToInt(arguments.Number("a number of samples"));
  settings.resolutionScale = arguments.Number("a resolution scale");
  arguments.End();
  Screen::Settings() = settings;
  return {};
}

/// The work of the process so far, on all its threads, the memory that it holds, the part of it in use, and the part
/// of that which the content read so far takes.
Json CpuTime(Driver&, Arguments& arguments) {
  arguments.End();
  return {{"cpuMs", 1000.0 * std::clock() / CLOCKS_PER_SEC},
          {"residentMb", os::ResidentBytes() / 1e6},
          {"heapMb", os::HeapBytes() / 1e6},
          {"contentMb", AssetMemory() / 1e6}};
}

/// Starts watching the ways of drawing, and answers those first met in frames since the last call, and how many were
/// first met in preparing renderers: a software driver waits on its compiler for each.
Json States(Driver& driver, Arguments& arguments) {
  arguments.End();
  Display* display = driver.CurrentDisplay();
  if (!display) throw std::runtime_error("nothing is drawn without --render");
  display->WatchStates();
  const NewStates states = display->TakeNewStates();
  return {{"new", states.drawn}, {"prepared", states.prepared}};
}

/// The bare scene that the rooms are measured against, since the machine's own speed varies from run to run: a tunnel
/// of 150 light-mapped panels and 50,400 triangles, in one of the game's materials and light maps, seen from just
/// outside its mouth, which fills the picture. All of it is in view and nearer than the fog's end.
namespace bare {

constexpr int kColumns = 12;  // quads across a panel
constexpr int kRows = 14;
constexpr int kPanelsAlong = 36;  // on each of the four sides
constexpr int kEndColumns = 3;
constexpr int kEndRows = 2;
constexpr float kHalfWidth = 4.25f;
constexpr float kHeight = 4.8f;
constexpr float kNear = 0;
constexpr float kFar = 10;
const Vec3 kEye(0, kHeight / 2, -4.2f);
constexpr float kTextureSize = 2.5f;  // units that a material's texture covers
// Each panel takes its light from one small patch of the map, so that the light is smooth.
const Vec2 kLightPatch(0.5f);
constexpr float kLightPatchSize = 0.05f;

Mesh Panel(const Vec3& origin, const Vec3& across, const Vec3& up, const Vec3& facing) {
  Mesh mesh{.lightMap = "rooms/room2_light"};
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 share(float(column) / kColumns, float(row) / kRows);
      const Vec3 position = origin + across * share.x + up * share.y;
      const Vec2 uv = share * Vec2(glm::length(across), glm::length(up)) / kTextureSize;
      mesh.vertices.push_back(
          {.position = position, .normal = facing, .uv = uv, .lightUv = kLightPatch + share * kLightPatchSize});
      mesh.bounds.Include(position);
    }
  }
  const bool turned = glm::dot(glm::cross(across, up), facing) < 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const uint32_t a = row * (kColumns + 1) + column, b = a + 1, c = a + kColumns + 2, d = a + kColumns + 1;
      for (const auto& [x, y, z] : {std::array{a, b, c}, std::array{a, c, d}}) {
        mesh.indices.insert(mesh.indices.end(), {x, turned ? z : y, turned ? y : z});
      }
    }
  }
  mesh.subMeshes.push_back({.material = "light_wall", .indexCount = static_cast<uint32_t>(mesh.indices.size())});
  return mesh;
}

/// The first time, `panels` gets the meshes, which later stagings use again.
void Build(Driver& driver, std::vector<Asset<Mesh>>& panels) {
  LoadScene("Empty");
  driver.Frame();
  const Ref<GameObject> root = CreateObject("BareTunnel");
  size_t count = 0;
  const auto add = [&](const Vec3& origin, const Vec3& across, const Vec3& up, const Vec3& facing) {
    const std::string name = fmt::format("barePanel{}", count);
    if (count == panels.size()) panels.push_back(Asset<Mesh>::Make(name, Panel(origin, across, up, facing)));
    CreateObject(name, root)->AddComponent<MeshRenderer>()->mesh = panels[count++];
  };
  const float length = (kFar - kNear) / kPanelsAlong;
  for (int i = 0; i < kPanelsAlong; ++i) {
    const float z = kNear + i * length;
    const Vec3 along(0, 0, length), across(2 * kHalfWidth, 0, 0), up(0, kHeight, 0);
    add({-kHalfWidth, 0, z}, across, along, kUp);
    add({-kHalfWidth, kHeight, z}, across, along, -kUp);
    add({-kHalfWidth, 0, z}, along, up, kRight);
    add({kHalfWidth, 0, z}, along, up, -kRight);
  }
  const Vec3 across(2 * kHalfWidth / kEndColumns, 0, 0), up(0, kHeight / kEndRows, 0);
  for (int column = 0; column < kEndColumns; ++column) {
    for (int row = 0; row < kEndRows; ++row) {
      add(Vec3(-kHalfWidth, 0, kFar) + across * float(column) + up * float(row), across, up, -kForward);
    }
  }
  const Ref<GameObject> eye = CreateObject("Eye", root);
  eye->SetPose(kEye, Quat());
  eye->AddComponent<Camera>();
}

}  // namespace bare

/// The times of each frame drawn, in milliseconds: on the clock, for its commands alone, and of work on all of the
/// process's threads and on this one. On a shared machine the work changes less than the clock.
struct Drawing {
  std::vector<double> times;
  std::vector<double> submit;
  std::vector<double> cpu;
  std::vector<double> mainCpu;
  DrawCounts most;

  void Append(const Drawing& other) {
    for (auto member : {&Drawing::times, &Drawing::submit, &Drawing::cpu, &Drawing::mainCpu}) {
      (this->*member).insert((this->*member).end(), (other.*member).begin(), (other.*member).end());
    }
    most = {std::max(most.drawCalls, other.most.drawCalls), std::max(most.triangles, other.most.triangles)};
  }
};

double ProcessMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void DrawTimes(Display& display, int frames, Drawing& drawing) {
  display.Prepare();
  display.Draw();  // the first frame of a view fills the caches that later frames find full
  display.Finish();
  for (int frame = 0; frame < frames; ++frame) {
    DrawCounts counts;
    double submit = 0;
    const double cpuStart = ProcessMilliseconds();
    const double mainStart = ThreadMilliseconds();
    drawing.times.push_back(Milliseconds([&] {
      submit = Milliseconds([&] { counts = display.Draw(); });
      display.Finish();
    }));
    drawing.mainCpu.push_back(ThreadMilliseconds() - mainStart);
    drawing.cpu.push_back(ProcessMilliseconds() - cpuStart);
    drawing.submit.push_back(submit);
    drawing.most = {std::max(drawing.most.drawCalls, counts.drawCalls),
                    std::max(drawing.most.triangles, counts.triangles)};
  }
}

Json DrawingJson(const Drawing& drawing) {
  Json answer = Summary(drawing.times);
  answer["submit"] = Summary(drawing.submit);
  answer["cpu"] = Summary(drawing.cpu);
  answer["mainCpu"] = Summary(drawing.mainCpu);
  answer["drawCalls"] = drawing.most.drawCalls;
  answer["triangles"] = drawing.most.triangles;
  return answer;
}

/// "FRAMES [FILE]": draws every room from each of its author's views at eye level, FRAMES times each, with the screen's
/// present settings, and the bare scene FRAMES times before the first room and after each. The rooms come slowest
/// first. A room's ratio is to the bare scene drawn just before and just after it, as the load of a shared machine
/// changes in the course of a run. FILE gets a picture of the bare scene.
Json BenchRooms(Driver& driver, Arguments& arguments) {
  const int frames = RoundToInt(arguments.Number("a number of frames"));
  const std::string picture = arguments.AtEnd() ? "" : arguments.Rest("a file");
  if (frames < 1) throw std::runtime_error("that is less than one frame");
  Display& display = NeedDisplay(driver);

  Drawing bareDrawing;
  std::vector<Asset<Mesh>> panels;
  // The mean time of this drawing of the bare scene.
  const auto drawBare = [&] {
    bare::Build(driver, panels);
    Drawing drawing;
    DrawTimes(display, frames, drawing);
    bareDrawing.Append(drawing);
    return std::reduce(drawing.times.begin(), drawing.times.end()) / frames;
  };
  double bareBefore = drawBare();
  if (!picture.empty()) SavePicture(display.ReadPixels(), picture);

  Json rooms = Json::array();
  for (const std::string& room : Content::Names<bake::RoomViews>()) {
    const Ref<GameObject> object = StageRoom(room, driver);
    Drawing drawing;
    for (const bake::RoomViews::View& view : Content::Get<bake::RoomViews>(room)->views) {
      if (view.planWidth > 0) continue;
      Camera& camera = AimCamera(*object, view);
      Wake(*object, view, true);
      DrawTimes(display, frames, drawing);
      Wake(*object, view, false);
      camera.Owner().SetActive(false);
    }
    Json entry{{"room", room}, {"outdoors", IsOutdoors()}};
    entry.update(DrawingJson(drawing));
    object->SetActive(false);
    const double bareAfter = drawBare();
    entry["ratio"] = std::round(200 * entry["mean"].get<double>() / (bareBefore + bareAfter)) / 100;
    bareBefore = bareAfter;
    rooms.push_back(entry);
  }
  std::sort(rooms.begin(), rooms.end(), [](const Json& a, const Json& b) { return a["mean"] > b["mean"]; });
  return {{"bare", DrawingJson(bareDrawing)}, {"rooms", rooms}};
}

const Commands kCommands{
    {"bench", Bench}, {"screen", SetScreen}, {"cputime", CpuTime}, {"states", States}, {"benchrooms", BenchRooms}};

}  // namespace
}  // namespace kessfall::drive
