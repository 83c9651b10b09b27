#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "facility/level_object.h"
#include "facility/registry.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace kessfall {
namespace {

constexpr int kFinds = 18;
constexpr int kLeastDraw = -10, kMostDraw = 100;

/// What a draw of `kLeastDraw` to `kMostDraw` leaves: each row takes the draws up to its `last`. Where a row has
/// several, a second draw chooses among them.
struct Find {
  int last;
  std::vector<std::string_view> ids;
};

const std::array<Find, 9> kFindsByDraw{{
    {-1, {}},
    {29, {"doc1123", "doc1048", "doc939", "doc682", "doc1074", "doc096"}},
    {34, {"key1", "key2"}},
    {39, {"firstaid"}},
    {59, {"bat"}},
    {69, {"nav300"}},
    {84, {"radio"}},
    {94, {"clipboard"}},
    {100, {"playingcard", "mastercard", "origami"}},
}};

std::string_view DrawFind() {
  const int draw = Random::Range(kLeastDraw, kMostDraw + 1);
  const Find& find = *std::ranges::find_if(kFindsByDraw, [&](const Find& each) { return draw <= each.last; });
  if (find.ids.empty()) return {};
  return find.ids.size() == 1 ? find.ids.front() : Random::Pick(find.ids);
}

}  // namespace

/// Leaves what the archive's last readers dropped on its shelves, once. The finds are level objects of their own, so
/// a save keeps them without this.
class room1archive : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields.Required("lo", lo); }

 private:
  static constexpr int kFilled = 1;  ///< The room's `EventState`.

  void Start() override {
    Destroy(this);
    if (lo->EventState > 0) return;
    std::vector<GameObject*> spawnpoints = Owner().Subtree(Inactive::kInclude);
    std::erase(spawnpoints, &Owner());
    for (int find = 0; find < kFinds && !spawnpoints.empty(); ++find) {
      const auto marker = spawnpoints.begin() + Random::Range(0, static_cast<int>(spawnpoints.size()));
      const Vec3 place = (*marker)->Position();
      spawnpoints.erase(marker);
      if (const Asset<Template> item = ResourcesManager::instance->GetObject(DrawFind())) {
        Instantiate(item, place, Euler({0, Random::Range(0.0f, 360.0f), 0}));
      }
    }
    lo->EventState = kFilled;
  }

  Ref<LevelObject> lo;
};

KESSFALL_COMPONENT(room1archive);

}  // namespace kessfall
