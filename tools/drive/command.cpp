#include "drive/command.h"

#include <cmath>
#include <map>

#include "platform/core/strings.h"

namespace kessfall::drive {
namespace {

constexpr std::string_view kSpace = " \t\r";

std::map<std::string_view, Command>& AllCommands() {
  static std::map<std::string_view, Command> commands;
  return commands;
}

Json NumberToJson(double number) {
  const bool isWhole = number == std::floor(number) && std::abs(number) < 1e15;
  return isWhole ? Json(static_cast<int64_t>(number)) : Json(number);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

bool Arguments::NextIsNumber() const {
  return Data::Scalar(std::string(rest_.substr(0, rest_.find_first_of(kSpace)))).IsNumber();
}

std::string Arguments::Word(std::string_view what) {
  if (AtEnd()) throw std::runtime_error(fmt::format("expected {}", what));
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpace));
  rest_ = Trimmed(rest_.substr(word.size()));
  return std::string(word);
}

float Arguments::Number(std::string_view what) {
  const Data word = Data::Scalar(Word(what));
  if (!word.IsNumber() || !std::isfinite(word.AsFloat())) {
    throw std::runtime_error(fmt::format("expected {}, found \"{}\"", what, word.AsText()));
  }
  return word.AsFloat();
}

Vec3 Arguments::Position() { return Vec3{Number("x"), Number("y"), Number("z")}; }

std::string Arguments::Rest(std::string_view what) {
  if (AtEnd()) throw std::runtime_error(fmt::format("expected {}", what));
  return std::string(std::exchange(rest_, {}));
}

void Arguments::End() const {
  if (!AtEnd()) throw std::runtime_error(fmt::format("unexpected \"{}\"", rest_));
}

Commands::Commands(std::initializer_list<std::pair<std::string_view, Command>> commands) {
  AllCommands().insert(commands.begin(), commands.end());
}

Command FindCommand(std::string_view name) {
  const auto found = AllCommands().find(name);
  if (found == AllCommands().end()) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
  return found->second;
}

Json DataToJson(const Data& data) {
  Json json;
  switch (data.GetKind()) {
    case Data::Kind::kNull:
      break;
    case Data::Kind::kBool:
      return data.AsBool();
    case Data::Kind::kNumber:
      return NumberToJson(data.AsNumber());
    case Data::Kind::kText:
      return data.AsText();
    case Data::Kind::kList:
      json = Json::array();
      for (const Data& item : data.Items()) json.push_back(DataToJson(item));
      break;
    case Data::Kind::kMap:
      json = Json::object();
      for (const Data& entry : data.Entries()) json[entry.Key()] = DataToJson(entry);
      break;
  }
  return json;
}

}  // namespace kessfall::drive
