// A player's hands, for the commands that play. Each acts through the input layer, and runs the frames it takes.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"
#include "platform/input/events.h"

namespace kessfall::drive {

/// The highest number of a finger that a script can put down itself.
inline constexpr int kLastFinger = 9;

/// Posts one event, and runs one frame.
void Feed(Driver& driver, InputEvent event);
void PressKey(Driver& driver, Key key);
/// With a finger while touch is in use, and otherwise with the mouse.
void TapAt(Driver& driver, Vec2 pixels);
/// Taps the frontmost visible control with that object name, or failing that, such a label. Throws if there is none.
void TapControl(Driver& driver, std::string_view name);
bool IsVisible(std::string_view name);
/// Comes to rest before it lets go, so a list doesn't glide on.
void DragBetween(Driver& driver, Vec2 from, Vec2 to);
/// Throws if no field has the focus.
void TypeText(Driver& driver, const std::string& text);

/// Every visible control and label, for `state`.
Json VisibleControls();

}  // namespace kessfall::drive
