// Commands for listening to the game.
#include "drive/command.h"
#include "platform/audio/audio.h"

namespace kessfall::drive {
namespace {

/// "record start" begins to mix the sound; "record stop FILE" writes it as WAV.
Json Record(Driver&, Arguments& arguments) {
  const std::string verb = arguments.Word("start or stop");
  if (verb == "start") {
    arguments.End();
    Audio::StartRecording();
    return {};
  }
  if (verb != "stop") throw std::runtime_error("expected start or stop");
  const std::string file = arguments.Rest("a file");
  const Recording recording = Audio::TakeRecording();
  Audio::StopRecording();
  recording.WriteWav(file);
  return {{"peak", ToJson(recording.Peak())}, {"level", ToJson(Vec2(recording.Level(0), recording.Level(1)))}};
}

const Commands kCommands{{"record", Record}};

}  // namespace
}  // namespace kessfall::drive
