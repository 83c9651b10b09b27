// Commands that work keys, mouse and fingers. Each runs at least one frame.
#include "drive/command.h"
#include "drive/playing.h"
#include "platform/core/strings.h"
#include "platform/input/input.h"

namespace kessfall::drive {
namespace {

using Phase = PointerEvent::Phase;

// x is taken in a statement of its own, so a missing number is reported by the right name.
Vec2 TakePair(Arguments& arguments) {
  const float x = arguments.Number("x");
  return {x, arguments.Number("y")};
}

/// The position of the next word among `names`, whatever its case.
size_t TakeChoice(Arguments& arguments, std::string_view what, std::span<const char* const> names) {
  // The index is the result, so callers that cast it to an enum depend on the names being in the
  // enum's order.
  const std::string word = arguments.Word(what);
  for (size_t i = 0; i < names.size(); ++i) {
    if (Lowercase(names[i]) == Lowercase(word)) return i;
  }
  throw std::runtime_error(fmt::format("expected {}, found \"{}\"", what, word));
}

// The caller builds the event from its words before this body runs, so End sees what is left after
// them. "hover 10 20 30" therefore throws without feeding anything to the game.
Json Finish(Driver& driver, const Arguments& arguments, InputEvent event) {
  arguments.End();
  Feed(driver, std::move(event));
  return {};
}

Json UseKey(Driver& driver, Arguments& arguments) {
  const auto key = static_cast<Key>(TakeChoice(arguments, "a key", EnumNames(Key{})));
  // A key alone is a whole press. With "down" or "up" just that one event is fed, so a key can be
  // held across other commands.
  if (arguments.AtEnd()) {
    PressKey(driver, key);
    return {};
  }
  return Finish(driver, arguments, KeyEvent{key, TakeChoice(arguments, "down or up", std::array{"down", "up"}) == 0});
}

Json Move(Driver& driver, Arguments& arguments) { return Finish(driver, arguments, MoveEvent{TakePair(arguments)}); }

Json Tap(Driver& driver, Arguments& arguments) {
  // A control may be named by a number, so only two of them make a pixel.
  Arguments ahead = arguments;
  // Looks past the first word on a copy, so the real arguments still hold the whole name if this
  // turns out to be a control.
  ahead.Word("a pixel or a control's name");
  // "tap 300 200" is a pixel, while "tap 3" and "tap 3 left" go to controls by name.
  if (arguments.NextIsNumber() && ahead.NextIsNumber()) {
    const Vec2 pixel = TakePair(arguments);
    arguments.End();
    TapAt(driver, pixel);
  } else {
    // The rest of the line is the name, so it may hold spaces and needs no End.
    TapControl(driver, arguments.Rest("a control's name"));
  }
  return {};
}

Json Drag(Driver& driver, Arguments& arguments) {
  // Two statements fix the order in which the pairs are read, which the arguments of a single call
  // would not.
  const Vec2 from = TakePair(arguments);
  const Vec2 to = TakePair(arguments);
  arguments.End();
  DragBetween(driver, from, to);
  return {};
}

Json Type(Driver& driver, Arguments& arguments) {
  // Takes the line as it stands, so spaces within the text are kept.
  TypeText(driver, arguments.Rest("a text"));
  return {};
}

/// touch FINGER down|move|up X Y
Json Touch(Driver& driver, Arguments& arguments) {
  const float finger = arguments.Number("a finger's number");
  // Checked before the cast below, which drops any fraction: 2.7 becomes finger 2.
  if (finger < 0 || finger > kLastFinger)
    throw std::runtime_error(fmt::format("fingers run from 0 to {}", kLastFinger));
  // The three words must stay in the order of the Phase values, since their index is cast to one.
  const auto phase = static_cast<Phase>(TakeChoice(arguments, "down, move or up", std::array{"down", "move", "up"}));
  return Finish(driver, arguments, PointerEvent{phase, TakePair(arguments), static_cast<int64_t>(finger)});
}

Json Hover(Driver& driver, Arguments& arguments) {
  // Names no finger, so the event keeps its default pointer.
  return Finish(driver, arguments, PointerEvent{Phase::kMove, TakePair(arguments)});
}

Json Wheel(Driver& driver, Arguments& arguments) {
  return Finish(driver, arguments, WheelEvent{arguments.Number("notches")});
}

// Building this constant registers the commands, so nothing else here has to be called. Being in
// an unnamed namespace, it doesn't clash with the constant of the same name in other files of
// commands.
const Commands kCommands{{"key", UseKey}, {"move", Move},   {"tap", Tap},     {"drag", Drag},
                         {"type", Type},  {"touch", Touch}, {"hover", Hover}, {"wheel", Wheel}};

}  // namespace
}  // namespace kessfall::drive
