/*
 * Builds, checks and edits the tree of values that content is read into. A scalar keeps both its
 * spelling and its number, while lists and maps share one vector of children, in which a map's
 * entries carry their own keys. The typed accessors pass through `Expect`, which throws with the
 * value's origin, so callers need no checks of their own. Null passes as an empty list or map, and
 * turns into one on the first `Append` or `Set`.
 */
#include "platform/content/data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace kessfall {

ContentError::ContentError(const Origin& origin, std::string_view message)
    : std::runtime_error(origin.file ? fmt::format("{}:{}: {}", *origin.file, origin.line, message)
                                     : std::string(message)) {}

Data::Data(Kind kind, std::string text, double number) : kind_(kind), text_(std::move(text)), number_(number) {}

Data Data::Bool(bool value) { return Data(Kind::kBool, value ? "true" : "false", value); }

Data Data::Number(double value) { return Data(Kind::kNumber, fmt::to_string(value), value); }

Data Data::Text(std::string text) { return Data(Kind::kText, std::move(text)); }

Data Data::Scalar(std::string text) {
  if (text == "true" || text == "false") return Bool(text == "true");
  double number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  // The whole text must parse: "12px" stays a text, and so do "inf" and "nan", which `from_chars`
  // accepts but which are not finite.
  const bool isNumber = parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(number);
  return isNumber ? Data(Kind::kNumber, std::move(text), number) : Text(std::move(text));
}

Data Data::List(std::vector<Data> items) {
  Data list(Kind::kList);
  for (Data& item : items) list.Append(std::move(item));
  return list;
}

Data Data::Map() { return Data(Kind::kMap); }

// With the key "speed" and the text "fast", `AsNumber` reports: expected a number for speed, found
// "fast".
void Data::Expect(bool holds, std::string_view what) const {
  if (holds) return;
  const std::string found = IsScalar() ? fmt::format("\"{}\"", text_)
                            : IsList() ? "a list"
                            : IsMap()  ? "a map"
                                       : "nothing";
  Fail("expected {}{}, found {}", what, key_.empty() ? "" : " for " + key_, found);
}

bool Data::AsBool() const {
  Expect(kind_ == Kind::kBool, "true or false");
  return number_ != 0;
}

double Data::AsNumber() const {
  Expect(IsNumber(), "a number");
  return number_;
}

int Data::AsInt() const {
  // The range is tested before the cast, which is undefined for a double that does not fit. 3.0
  // gives 3, while 2.5 fails.
  const bool fits = number_ >= std::numeric_limits<int>::min() && number_ <= std::numeric_limits<int>::max();
  Expect(IsNumber() && fits && number_ == std::floor(number_), "a whole number");
  return static_cast<int>(number_);
}

const std::string& Data::AsText() const {
  Expect(IsScalar(), "a text");
  return text_;
}

const std::vector<Data>& Data::Items() const {
  Expect(IsList() || IsNull(), "a list");
  return children_;
}

const std::vector<Data>& Data::Entries() const {
  Expect(IsMap() || IsNull(), "a map");
  return children_;
}

const Data* Data::Find(std::string_view key) const {
  for (const Data& entry : Entries()) {
    if (entry.key_ == key) return &entry;
  }
  return nullptr;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

const Data& Data::At(std::string_view key) const {
  const Data* value = Find(key);
  if (!value) Fail("\"{}\" is missing", key);
  return *value;
}

const Data& Data::operator[](std::string_view key) const {
  // Static, so that the returned reference outlives the call. It has no key or origin, so an error
  // raised on it can't say where it happened.
  static const Data kNothing;
  const Data* value = Find(key);
  return value ? *value : kNothing;
}

void Data::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const Data& entry : Entries()) {
    if (std::ranges::find(keys, entry.key_) != keys.end()) continue;
    entry.Fail("unknown key \"{}\"; the keys here are {}", entry.key_, fmt::join(keys, ", "));
  }
}

void Data::Append(Data item) {
  Expect(IsList() || IsNull(), "a list");
  kind_ = Kind::kList;
  // An item taken from a map would otherwise bring its old key into error messages.
  item.key_.clear();
  children_.push_back(std::move(item));
}

Data& Data::Set(std::string key, Data value) {
  // The search comes before the change of kind, because it is what rejects a list or a scalar.
  Data* existing = Find(key);
  kind_ = Kind::kMap;
  value.key_ = std::move(key);
  // Replacing keeps the entry's place in the order. The returned reference points into
  // `children_`, so adding another entry may invalidate it.
  return existing ? *existing = std::move(value) : children_.emplace_back(std::move(value));
}

void Data::Remove(std::string_view key) {
  if (const Data* entry = Find(key)) children_.erase(children_.begin() + (entry - children_.data()));
}

}  // namespace kessfall
