#include "bake/rooms/blueprint.h"

#include <algorithm>

#include "bake/rooms/style.h"

namespace kessfall::bake::rooms {
namespace {

constexpr std::string_view kArchitecture[] = {"volumes", "openings", "stairs", "catwalks", "railings"};
constexpr std::string_view kFinishKeys[] = {"finish", "floor", "wall", "ceiling",   "cove",    "frame",
                                            "glass",  "steps", "deck", "threshold", "railing", "steelwork"};

/// A list may be written as a map of named lists, which a room that builds on another can add to.
std::vector<Data> Flattened(const Data& list) {
  if (!list.IsMap()) return list.Items();
  std::vector<Data> items;
  for (const Data& group : list.Entries()) std::ranges::copy(group.Items(), std::back_inserter(items));
  return items;
}

/// A finish is written as a name, or as [name, colour].
Data FullFinish(const Data& written, const Props& props) {
  if (written.IsList() && written.Items().size() != 2) written.Fail("expected a material, or [material, colour]");
  Finish finish = props.FindFinish(written.IsList() ? written.Items()[0] : written);
  if (written.IsList()) finish.color = Decode<Color>(written.Items()[1]);
  return Encode(finish);
}

Data WithFullFinishes(const Data& data, const Props& props) {
  if (!data.IsList() && !data.IsMap()) return data;
  Data result = data.IsList() ? Data::List() : Data::Map();
  result.SetOrigin(data.Where());
  if (data.IsList()) {
    for (const Data& item : data.Items()) result.Append(WithFullFinishes(item, props));
    return result;
  }
  for (const Data& entry : data.Entries()) {
    const bool isFinish = std::ranges::count(kFinishKeys, entry.Key()) && !entry.IsNull();
    result.Set(entry.Key(), isFinish ? FullFinish(entry, props) : WithFullFinishes(entry, props));
  }
  return result;
}

/// A style is written as a name, or as a map that starts `from` one.
Data StyleUse(const Data& written) {
  if (written.IsMap()) return written;
  Data use;
  use.Set("from", written);
  use.SetOrigin(written.Where());
  return use;
}

/// Gathers the keys of a style that are written straight on the piece into its `style`.
Data Styled(const Data& piece, const Data& roomStyle, const Library& styles) {
  static const Data kStyleKeys = Encode(Style());
  Data styled = piece;
  Data use = StyleUse(piece.Has("style") ? piece["style"] : roomStyle);
  for (const Data& entry : piece.Entries()) {
    if (!kStyleKeys.Has(entry.Key())) continue;
    use.Set(entry.Key(), entry);
    styled.Remove(entry.Key());
  }
  styled.Set("style", styles.Resolve(use));
  return styled;
}

}  // namespace

Data ReadBlueprint(const Data& room, const Library& styles, const Props& props) {
  room.AllowKeys({"style", "exits", "volumes", "openings", "stairs", "catwalks", "railings", "props", "sky", "lightMap",
                  "views", "object"});
  const Data& style = room.At("style");
  Data blueprint = room;
  blueprint.Remove("views");
  blueprint.Remove("object");
  blueprint.Set("style", WithFullFinishes(styles.Resolve(StyleUse(style)), props));
  blueprint.Set("props", Data::List(Flattened(room["props"])));
  for (const std::string_view key : kArchitecture) {
    Data& pieces = blueprint.Set(std::string(key), Data::List());
    for (const Data& piece : Flattened(room[key])) pieces.Append(WithFullFinishes(Styled(piece, style, styles), props));
  }
  return blueprint;
}

}  // namespace kessfall::bake::rooms
