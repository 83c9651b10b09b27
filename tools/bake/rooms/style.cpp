/*
 * Ties the keys of a style and its parts to their members, says which may be left out, and derives
 * the plain variant of a style.
 */
#include "bake/rooms/style.h"

namespace kessfall::bake::rooms {

void Band::Describe(Fields& fields) {
  // Lower height first, then upper: DrawBanded cuts at y, then keeps what is above x.
  fields.Required("between", between);
  fields.Required("finish", finish);
}

void Moulding::Describe(Fields& fields) {
  fields.Optional("above", above);
  fields.Optional("below", below);
  fields.Required("height", height);
  fields.Required("depth", depth);
  fields.Required("finish", finish);
}

void Ribs::Describe(Fields& fields) {
  fields.Required("every", every);
  fields.Required("width", width);
  fields.Optional("depth", depth);
  fields.Optional("beam", beam);
  fields.Optional("atEnds", atEnds);
  fields.Required("finish", finish);
}

void Style::Describe(Fields& fields) {
  fields.Required("floor", floor);
  fields.Required("wall", wall);
  fields.Required("ceiling", ceiling);
  fields.Optional("cove", cove);
  fields.Optional("chamfer", chamfer);
  fields.Optional("bands", bands);
  fields.Optional("mouldings", mouldings);
  fields.Optional("ribs", ribs);
  fields.Required("frame", frame);
  fields.Required("threshold", threshold);
  fields.Required("glass", glass);
  fields.Required("steps", steps);
  fields.Required("deck", deck);
  fields.Required("steelwork", steelwork);
  fields.Required("railing", railing);
  fields.Optional("fill", fill);
}

// Works on a copy. Only floor, wall and ceiling take the finish; frame, threshold, glass and the
// finishes after them stay as they are.
Style Style::Plain(const Finish& finish) const {
  Style plain = *this;
  plain.floor = plain.wall = plain.ceiling = finish;
  // A cove left in place would still show on slopes, since BaseFinish prefers it to the ceiling.
  plain.cove.reset();
  // This alters the shape as well as the looks: VolumePlan then cuts no slope off the edges of the
  // ceiling.
  plain.chamfer = 0;
  plain.bands.clear();
  plain.mouldings.clear();
  plain.ribs.reset();
  return plain;
}

}  // namespace kessfall::bake::rooms
