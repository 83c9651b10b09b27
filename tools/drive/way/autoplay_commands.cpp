/*
 * Plays the running game unattended, up to a gate's inner door or on to an ending, and answers
 * with the game time and the steps it took. Both commands put a Pilot on the driver and hand it
 * the work. For an ending, EndingPictures can hang on the driver's afterFrame meanwhile and save
 * pictures as the frames go by, so it has to live for as long as the play does.
 */
#include <filesystem>
#include <optional>

#include "drive/command.h"
#include "drive/pictures.h"
#include "drive/way/endings.h"
#include "facility/level_hub.h"
#include "facility/places.h"
#include "platform/time/time.h"
#include "player/health.h"

namespace kessfall::drive {
namespace {

/// "A" or "B": plays until the player stands beyond that gate's inner door.
Json PlayToGate(Driver& driver, Arguments& arguments) {
  const std::string letter = arguments.Word("a gate, A or B");
  arguments.End();
  const auto gate = GateErrand(fmt::format("Gate{}ContDoor", letter));
  if (!gate) throw std::runtime_error(fmt::format("this facility has no gate {}", letter));
  const double start = Time::Now();
  Pilot pilot(driver);
  pilot.Accomplish(*gate);
  return {{"seconds", Time::Now() - start}, {"steps", pilot.Steps()}};
}

/// Takes a picture every few seconds of game time from the gate's door on, until the end screen.
class EndingPictures {
 public:
  EndingPictures(Driver& driver, std::string folder) : driver_(driver), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    // The hook keeps this object's address. That is why the destructor takes it off again, also
    // when the play throws, and why copying is ruled out.
    driver_.afterFrame = [this] { Look(); };
  }
  ~EndingPictures() { driver_.afterFrame = nullptr; }
  EndingPictures(const EndingPictures&) = delete;
  EndingPictures& operator=(const EndingPictures&) = delete;

  int Count() const { return count_; }

 private:
  static constexpr double kEverySeconds = 1.5;
  static constexpr int kMostPictures = 120;

  void Look() {
    const std::string& place = RoomTemplates::instance ? RoomTemplates::instance->roomName : "";
    const bool atAGate = place == places::kGateA || place == places::kGateAEntrance || place == places::kGateB;
    if (!atAGate || count_ >= kMostPictures || Time::Now() < next_) return;
    // Counted from this picture and not from when it was due, so a long gap is not followed by a
    // burst. At 1.5 seconds each, 120 pictures cover at least three minutes.
    next_ = Time::Now() + kEverySeconds;
    Display& display = NeedDisplay(driver_);
    display.Draw();
    SavePicture(display.ReadPixels(), fmt::format("{}/{:03d}-{}.png", folder_, ++count_, place));
  }

  Driver& driver_;
  std::string folder_;
  double next_ = 0;
  int count_ = 0;
};

/// "ENDING [FOLDER]": with a folder, and a picture, it leaves pictures of the way through the gate there.
Json Autoplay(Driver& driver, Arguments& arguments) {
  const float wanted = arguments.Number("an ending");
  std::optional<EndingPictures> pictures;
  if (!arguments.AtEnd()) pictures.emplace(driver, arguments.Rest("a folder"));
  arguments.End();
  // Comparing with the floor turns away 2.5, and also a NaN, which equals nothing. What passes is
  // a whole number from 0 to 4, so the cast below loses nothing and the number fits the table of
  // endings.
  if (wanted != std::floor(wanted) || wanted < 0 || wanted >= kEndingCount) {
    throw std::runtime_error("the endings are 0 to 4");
  }
  if (!Health::instance) throw std::runtime_error("no game is running");
  const double start = Time::Now();
  Pilot pilot(driver);
  const int reached = PlayToEnding(driver, pilot, static_cast<int>(wanted));
  Json answer = {{"ending", reached}, {"seconds", Time::Now() - start}, {"steps", pilot.Steps()}};
  if (pictures) answer["pictures"] = pictures->Count();
  return answer;
}

const Commands kCommands{{"togate", PlayToGate}, {"autoplay", Autoplay}};

}  // namespace
}  // namespace kessfall::drive
