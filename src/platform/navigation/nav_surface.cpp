/*
 * Names the mesh that Navigation::Build reads as a required field.
 */
#include "platform/navigation/nav_surface.h"

namespace kessfall {

KESSFALL_COMPONENT(NavSurface);

void NavSurface::Describe(Fields& fields) { fields.Required("mesh", mesh); }

}  // namespace kessfall
