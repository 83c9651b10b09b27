/*
 * Copies a tree of data while it fills in parameters and carries out `if`, `unless` and `repeat`.
 * Expand walks lists and maps and hands each element to AddElement, which makes the rounds of a
 * `repeat`; AddCopy then tests the conditions and expands the element with that round's
 * parameters. Texts end up in Substitute, which leaves arithmetic to Evaluate.
 */
#include "bake/core/expand.h"

#include "bake/core/expression.h"

namespace kessfall::bake {
namespace {

/// Takes the "name" or "(expression)" that follows a "$" off the front of `text`, and gives its value.
Data TakeReference(std::string_view& text, const Data& params, const Data& source) {
  size_t length = NameLength(text);
  std::string_view inner = text.substr(0, length);
  if (text.starts_with('(')) {
    // A name can't start with a bracket, so length is 0 here and the first test lets the loop
    // begin. It stops just past the matching bracket: for "(n+1)th" length is 5 and the inner text
    // is "n+1".
    for (int depth = 0; length == 0 || depth > 0; ++length) {
      if (length == text.size()) source.Fail("a bracket is not closed in \"${}\"", text);
      depth += (text[length] == '(') - (text[length] == ')');
    }
    inner = text.substr(1, length - 2);
  }
  text.remove_prefix(length);
  // A bare name gives the parameter itself, which may be a list or a map; Evaluate could only give
  // a number or a bool. An empty name is looked up here too.
  if (NameLength(inner) == inner.size()) return Parameter(inner, params, source);
  return Evaluate(inner, params, source);
}

Data Substitute(std::string_view text, const Data& params, const Data& source) {
  std::string result;
  for (bool first = true; !text.empty(); first = false) {
    const char letter = text.front();
    text.remove_prefix(1);
    // "$$5" becomes "$5": the second "$" is dropped and the first is kept as a plain letter.
    if (letter != '$' || text.starts_with('$')) {
      if (letter == '$') text.remove_prefix(1);
      result += letter;
      continue;
    }
    Data value = TakeReference(text, params, source);
    // The reference was the whole text, so its value keeps its kind.
    if (first && text.empty()) return value;
    if (!value.IsScalar()) source.Fail("only a text or a number can be put inside a text");
    result += value.AsText();
  }
  return Data::Scalar(std::move(result));
}

// A list or a map counts as true even when it is empty.
bool IsTrue(const Data& value) {
  if (value.GetKind() == Data::Kind::kBool) return value.AsBool();
  if (value.IsNumber()) return value.AsNumber() != 0;
  return value.IsScalar() ? !value.AsText().empty() : !value.IsNull();
}

bool IsDirective(std::string_view key) { return key == "repeat" || key == "if" || key == "unless"; }

void AddCopy(Data& container, const Data& element, const Data& params) {
  if (element.IsMap()) {
    // A missing `if` would read as null and so as false, hence the Has. A missing `unless` can be
    // tested directly, as null lets the element through.
    if (element.Has("if") && !IsTrue(Expand(element["if"], params))) return;
    if (IsTrue(Expand(element["unless"], params))) return;
  }
  if (container.IsList()) {
    container.Append(Expand(element, params));
    return;
  }
  // Keys are filled in as well. A repeated map entry needs this: "door$i" gives "door0" and
  // "door1", while a plain "door" fails as a duplicate in the second round.
  const std::string key = Substitute(element.Key(), params, element).AsText();
  if (container.Has(key)) element.Fail("duplicate key \"{}\"", key);
  container.Set(key, Expand(element, params));
}

void AddElement(Data& container, const Data& element, const Data& params) {
  if (!element.IsMap() || !element.Has("repeat")) {
    AddCopy(container, element, params);
    return;
  }
  for (const Data& round : Rounds(Expand(element["repeat"], params), params)) AddCopy(container, element, round);
}

}  // namespace

std::vector<Data> Rounds(const Data& repeat, const Data& params) {
  const int count = repeat.IsList() ? static_cast<int>(repeat.Items().size()) : repeat.AsInt();
  std::vector<Data> rounds;
  for (int i = 0; i < count; ++i) {
    Data& round = rounds.emplace_back(params);
    // Only one outer counter survives: in a third nested loop, $j is the second loop's and the
    // first loop's is overwritten.
    if (const Data* outer = params.Find("i")) round.Set("j", *outer);
    round.Set("i", Data::Number(i));
    if (!repeat.IsList()) continue;
    const Data& item = repeat.Items()[i];
    round.Set("it", item);
    if (!item.IsMap()) continue;
    // Set last, so a key of the item wins over a parameter of the same name, even over "i".
    for (const Data& entry : item.Entries()) round.Set(entry.Key(), entry);
  }
  return rounds;
}

Data Expand(const Data& data, const Data& params) {
  Data result;
  if (data.IsList()) {
    result = Data::List();
    for (const Data& item : data.Items()) AddElement(result, item, params);
  } else if (data.IsMap()) {
    result = Data::Map();
    for (const Data& entry : data.Entries()) {
      // The callers have already acted on these by now, so they are left out of the result.
      if (!IsDirective(entry.Key())) AddElement(result, entry, params);
    }
  } else if (data.IsScalar() && data.AsText().find('$') != std::string::npos) {
    result = Substitute(data.AsText(), params, data);
  } else {
    return data;
  }
  // A value that came in as an argument keeps the place where the caller wrote it.
  if (!result.Where().file) result.SetOrigin(data.Where());
  return result;
}

}  // namespace kessfall::bake
