#include "interface/credits.h"

#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/widget.h"

namespace kessfall {

KESSFALL_COMPONENT(CreditsList);

void CreditsList::Describe(Fields& fields) { fields.Optional("speed", speed); }

void CreditsList::OnEnable() { GetComponent<Widget>()->position = Vec2(0); }

void CreditsList::Update() {
  Widget& list = *GetComponent<Widget>();
  list.position.y += speed * Time::Delta();
  if (list.position.y > list.Size().y) list.position.y = -Owner().Parent()->GetComponent<Widget>()->Size().y;
}

}  // namespace kessfall
