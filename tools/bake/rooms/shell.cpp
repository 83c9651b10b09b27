/*
 * Turns the boundary of a space into panels to see and polygons to collide with. Walls are cut
 * along the bands of their style, but collision takes each facet whole, so bands add nothing to
 * it. Mouldings come last, from the same facets.
 */
#include "bake/rooms/shell.h"

#include "bake/rooms/mouldings.h"

namespace kessfall::bake::rooms {
namespace {

/// Later bands are painted over earlier ones.
void DrawBanded(const Facet& facet, const Polygon& polygon, std::span<const Band> bands, Surfaces& surfaces) {
  if (polygon.empty()) return;
  const float level = facet.volume->floorLevel;
  if (bands.empty()) {
    surfaces.DrawShell(polygon, facet.BaseFinish(), level);
    return;
  }
  // The last band claims its stripe first; only what is left above and below goes on to the
  // earlier ones. With bands from 0 to 2 and then from 1 to 1.5, the first keeps 0 to 1 and 1.5 to
  // 2.
  const Band& band = bands.back();
  const auto [above, rest] = Split(polygon, {kUp, level + band.between.y});
  const auto [within, below] = Split(rest, {kUp, level + band.between.x});
  if (!within.empty()) surfaces.DrawShell(within, band.finish, level);
  for (const Polygon& bare : {above, below}) DrawBanded(facet, bare, bands.first(bands.size() - 1), surfaces);
}

}  // namespace

void BuildShell(const Space& space, Surfaces& surfaces) {
  const std::vector<Facet> facets = space.Boundary();
  for (const Facet& facet : facets) {
    surfaces.Collide(facet.polygon, facet.BaseFinish());
    DrawBanded(facet, facet.polygon, facet.IsWall() ? facet.volume->style.bands : std::span<const Band>(), surfaces);
  }
  DrawMouldings(facets, surfaces);
}

}  // namespace kessfall::bake::rooms
