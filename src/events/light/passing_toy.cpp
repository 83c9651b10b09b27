#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

constexpr float kArrivalDistance = 1;

}  // namespace

/// Walks 1048 to a point. There it removes its own object, and with that the figure.
class testroom1048 : public Behaviour {
 public:
  Ref<GameObject> zrn1048, point;
  float speed = 1;

  void Describe(Fields& fields) override {
    fields.Required("zrn1048", zrn1048);
    fields.Required("point", point);
    fields.Optional("speed", speed);
  }

 private:
  void Start() override { zrn1048->FaceHorizontally(point->Position()); }

  void Update() override {
    if (Distance(zrn1048->Position(), point->Position()) < kArrivalDistance) Destroy(Owner());
    zrn1048->SetPosition(MoveTowards(zrn1048->Position(), point->Position(), speed * Time::Delta()));
  }
};

KESSFALL_COMPONENT(testroom1048);

}  // namespace kessfall
