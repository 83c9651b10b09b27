/*
 * Registers NPC as a component and describes its name as a required field.
 */
#include "creatures/person.h"

namespace kessfall {

KESSFALL_COMPONENT(NPC);

void NPC::Describe(Fields& fields) { fields.Required("NPCName", NPCName); }

}  // namespace kessfall
