#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "drive/driver.h"
#include "platform/content/codecs.h"

namespace kessfall::drive {

/// The words of a command line, taken one at a time. Each throws, saying `what` it expected, if that isn't next.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool AtEnd() const { return rest_.empty(); }
  bool NextIsNumber() const;
  std::string Word(std::string_view what);
  float Number(std::string_view what);
  Vec3 Position();
  /// Everything that is left, spaces included.
  std::string Rest(std::string_view what);
  /// Throws if anything is left. A command calls this before it acts.
  void End() const;

 private:
  std::string_view rest_;
};

/// Gives the keys to add to the answer, if any. It fails by throwing.
using Command = Json (*)(Driver& driver, Arguments& arguments);

/// Makes commands known. Each file of commands ends with a constant of this type.
struct Commands {
  Commands(std::initializer_list<std::pair<std::string_view, Command>> commands);
};

/// Throws if there is none.
Command FindCommand(std::string_view name);

Json DataToJson(const Data& data);

/// Anything that can be a component's field.
template <class T>
Json ToJson(const T& value) {
  return DataToJson(Encode(value));
}

}  // namespace kessfall::drive
