/*
 * Collects named definitions and works them out on demand. Adding one only separates its
 * parameters from its body and keeps the round of a `repeat` beside it. Get then checks the
 * arguments, expands the body and passes it to Apply, which fetches the base named by `from`
 * through Get again and merges the body over it. All definitions that a `from` needs must
 * therefore be added before Get is called, but in no particular order.
 */
#include "bake/core/library.h"

#include <algorithm>

#include "bake/core/expand.h"
#include "bake/core/yaml.h"
#include "platform/content/codecs.h"

namespace kessfall::bake {
namespace {

// Each step from a definition to its base or to one used inside it adds 1 to the depth, so a
// circle ends in a fault instead of endless recursion.
constexpr int kDeepestInheritance = 40;

bool IsWord(const Data& value, std::string_view word) { return value.IsScalar() && value.AsText() == word; }

// The text "required" is a marker, and so can't serve as a default.
bool IsRequired(const Data& parameter) { return IsWord(parameter, "required"); }

/// Carries out `entry` if it is a `remove`.
bool Removes(Data& base, const Data& entry) {
  if (!IsWord(entry, "remove")) return false;
  if (!base.Has(entry.Key())) entry.Fail("there is no \"{}\" to remove", entry.Key());
  base.Remove(entry.Key());
  return true;
}

void MergeEntry(Data& base, const Data& entry) {
  if (Removes(base, entry)) return;
  Data* inherited = base.Find(entry.Key());
  // Maps merge key by key; anything else, lists included, is replaced whole. {x: 1, y: 2} with {y:
  // 5} over it gives {x: 1, y: 5}.
  if (inherited && inherited->IsMap() && entry.IsMap()) {
    for (const Data& inner : entry.Entries()) MergeEntry(*inherited, inner);
  } else {
    base.Set(entry.Key(), entry);
  }
}

}  // namespace

Library::Library(std::string noun, std::string nestedKey) : noun_(std::move(noun)), nestedKey_(std::move(nestedKey)) {}

void Library::AddFolder(const std::filesystem::path& folder) {
  for (const auto& file : FilesBelow(folder)) AddAll(ReadYaml(file));
}

void Library::AddAll(const Data& definitions) {
  for (const Data& definition : definitions.Entries()) {
    if (!definition.Has("repeat")) {
      Add(definition.Key(), definition);
      continue;
    }
    // The rounds get no parameters, so the `repeat` of a definition must be a plain count or list.
    // Each round becomes a definition of its own.
    for (const Data& round : Rounds(definition["repeat"], {})) {
      // Expand takes Data, so the name is wrapped and given the definition's origin, where a fault
      // in it is then reported.
      Data name = Data::Text(definition.Key());
      name.SetOrigin(definition.Where());
      Add(Expand(name, round).AsText(), definition, round);
    }
  }
}

void Library::Add(const std::string& name, Data definition) { Add(name, std::move(definition), {}); }

void Library::Add(const std::string& name, Data definition, Data round) {
  if (const auto earlier = definitions_.find(name); earlier != definitions_.end()) {
    definition.Fail("{}", ContentError(earlier->second.body.Where(), "already defines " + name).what());
  }
  Data defaults = definition["params"];
  // An abstract definition is missing from Names but can still be built upon. A required parameter
  // makes it abstract, because it can't be worked out without arguments.
  const bool isAbstract =
      DecodeOr(definition, "abstract", false) || std::ranges::any_of(defaults.Entries(), IsRequired);
  definition.Remove("params");
  definition.Remove("abstract");
  definitions_[name] = {std::move(definition), std::move(defaults), std::move(round), isAbstract};
}

std::vector<std::string> Library::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, definition] : definitions_) {
    if (!definition.isAbstract) names.push_back(name);
  }
  return names;
}

Data Library::Get(const Data& name, const Data& arguments, int depth) const {
  const auto found = definitions_.find(name.AsText());
  if (found == definitions_.end()) name.Fail("unknown {} \"{}\"", noun_, name.AsText());
  if (depth > kDeepestInheritance) name.Fail("the {} \"{}\" builds on itself", noun_, name.AsText());
  const Definition& definition = found->second;

  // Catches misspelt arguments, which would otherwise be ignored.
  for (const Data& argument : arguments.Entries()) {
    if (definition.defaults.Has(argument.Key())) continue;
    argument.Fail("the {} \"{}\" has no parameter \"{}\"", noun_, name.AsText(), argument.Key());
  }
  // The round's values go in first, so defaults can use them, and a parameter of the same name
  // replaces them.
  Data params = definition.round;
  for (const Data& parameter : definition.defaults.Entries()) {
    const Data* given = arguments.Find(parameter.Key());
    if (!given && IsRequired(parameter)) name.Fail("\"{}\" needs the parameter \"{}\"", name.AsText(), parameter.Key());
    // A default may use the parameters before it.
    params.Set(parameter.Key(), given ? *given : Expand(parameter, params));
  }
  // Expanded before inheritance is applied, so `from` and the arguments in `with` may use this
  // definition's parameters.
  return Apply({}, Expand(definition.body, params), depth + 1);
}

Data Library::Apply(Data base, const Data& use, int depth) const {
  if (use.Has("with") && !use.Has("from")) use["with"].Fail("\"with\" needs a \"from\"");
  // A `from` replaces the base that was passed in, so a nested entry with its own `from` drops
  // what it inherited under that name.
  if (use.Has("from")) base = Get(use["from"], use["with"], depth);
  if (base.IsNull()) base = Data::Map();
  // Faults found later in the merged map then point to the place of use, not to the base.
  base.SetOrigin(use.Where());

  for (const Data& entry : use.Entries()) {
    if (entry.Key() == "from" || entry.Key() == "with") continue;
    if (entry.Key() != nestedKey_) {
      MergeEntry(base, entry);
      continue;
    }
    Data& nested = base.Has(nestedKey_) ? *base.Find(nestedKey_) : base.Set(nestedKey_, Data::Map());
    for (const Data& inner : entry.Entries()) {
      // Each nested entry is applied over the inherited one of the same name, so it need only
      // state what differs. A new name starts from null, which becomes an empty map.
      if (!Removes(nested, inner)) nested.Set(inner.Key(), Apply(nested[inner.Key()], inner, depth));
    }
  }
  return base;
}

}  // namespace kessfall::bake
