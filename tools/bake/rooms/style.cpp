#include "bake/rooms/style.h"

namespace kessfall {

void Codec<bake::rooms::Finish>::Read(const Data& data, bake::rooms::Finish& finish, const LinkScope*) {
  if (data.IsList() && data.Items().size() != 2) data.Fail("expected a material, or [material, colour]");
  const Data& name = data.IsList() ? data.Items()[0] : data;
  finish.material = Content::Get<Material>(name.AsText(), name.Where());
  finish.color = data.IsList() ? Decode<Color>(data.Items()[1]) : kWhite;
}

Data Codec<bake::rooms::Finish>::Show(const bake::rooms::Finish& finish) {
  return Data::List({Encode(finish.material), Encode(finish.color)});
}

namespace bake::rooms {

void Band::Describe(Fields& fields) {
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
}

Style Style::Plain(const Finish& finish) const {
  Style plain = *this;
  plain.floor = plain.wall = plain.ceiling = finish;
  plain.cove.reset();
  plain.chamfer = 0;
  plain.bands.clear();
  plain.mouldings.clear();
  plain.ribs.reset();
  return plain;
}

}  // namespace bake::rooms
}  // namespace kessfall
