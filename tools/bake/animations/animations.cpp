/*
 * Reads clip sets from content and queues one bake job for each. A set holds clips, a clip holds
 * tracks by object and property, and a track holds a curve of keys; each level is read by its own
 * function, which reports a fault at the data that caused it. Events are read last in a clip,
 * because their times are checked against its final length.
 */
#include "bake/animations/animations.h"

#include <algorithm>
#include <cctype>

namespace kessfall::bake {
namespace {

// The choice made from this list is cast straight to ObjectTrack::Property, so the order must be
// that of the enum.
constexpr std::array kPropertyNames = {"position", "rotation", "scale", "active"};

Curve ReadCurve(const Data& keys, bool isSwitch) {
  Curve curve;
  for (const Data& key : keys.Items()) {
    const std::vector<Data>& parts = key.Items();
    if (parts.size() != 2 && parts.size() != 3) key.Fail("a key is [time, value] or [time, value, ease]");
    Keyframe frame{.time = parts[0].AsFloat(), .ease = isSwitch ? Ease::kStep : Ease::kLinear};
    // A switch is stored in all three components: true becomes (1, 1, 1).
    frame.value = isSwitch ? Vec3(parts[1].AsBool()) : Decode<Vec3>(parts[1]);
    // A written ease wins, even over the step of a switch.
    if (parts.size() == 3) frame.ease = Decode<Ease>(parts[2]);
    // Equal times fail too. ReadClip relies on this order when it takes the last key's time as the
    // end of the track.
    if (!curve.keys.empty() && frame.time <= curve.keys.back().time) key.Fail("keys must be in order of time");
    curve.keys.push_back(frame);
  }
  if (curve.keys.empty()) keys.Fail("a track needs a key");
  return curve;
}

ObjectTrack ReadTrack(const std::string& path, const Data& keys) {
  using Property = ObjectTrack::Property;
  ObjectTrack track{.path = path == "." ? "" : path};
  // A capital first letter marks an action, named by the key itself; other keys must be in
  // kPropertyNames.
  if (std::isupper(static_cast<unsigned char>(keys.Key()[0]))) {
    track.property = Property::kAction;
    track.action = keys.Key();
  } else {
    Data name = Data::Text(keys.Key());
    name.SetOrigin(keys.Where());
    track.property = static_cast<Property>(DecodeChoice(name, kPropertyNames));
  }
  track.curve = ReadCurve(keys, track.property == Property::kActive);
  return track;
}

AnimationClip ReadClip(const Data& data) {
  data.AllowKeys({"length", "wrap", "events", "objects"});
  AnimationClip clip{.name = data.Key(), .wrap = DecodeOr(data, "wrap", Wrap::kOnce)};
  for (const Data& object : data["objects"].Entries()) {
    for (const Data& keys : object.Entries()) {
      clip.tracks.push_back(ReadTrack(object.Key(), keys));
      clip.length = std::max(clip.length, clip.tracks.back().curve.keys.back().time);
    }
  }
  // A written length replaces the one found from the keys, whether shorter or longer. Without it,
  // tracks that end at 1.5 and 2 give 2.
  clip.length = DecodeOr(data, "length", clip.length);
  clip.events = ReadEvents(data["events"], clip.length);
  return clip;
}

}  // namespace

std::vector<AnimationEvent> ReadEvents(const Data& events, float length) {
  std::vector<AnimationEvent> list;
  for (const Data& event : events.Items()) {
    if (event.Items().size() != 2) event.Fail("an event is [time, action]");
    list.push_back({event.Items()[0].AsFloat(), event.Items()[1].AsText()});
    if (list.back().time < 0 || list.back().time > length) event.Fail("the clip lasts from 0 to {} s", length);
  }
  // Stable, so events at the same time keep the order in which they were written.
  std::ranges::stable_sort(list, {}, &AnimationEvent::time);
  return list;
}

ClipSet ReadObjectClips(const Data& definition) {
  definition.AllowKeys({"clips"});
  ClipSet set;
  for (const Data& clip : definition.At("clips").Entries()) set.clips.push_back(ReadClip(clip));
  return set;
}

void BakeAnimations(Bakery& bakery) {
  Library sets("clip set");
  sets.AddFolder(bakery.source / "animations");
  for (const std::string& name : sets.Names()) {
    const Data definition = sets.Get(name);
    // The job copies the name and the definition, since it can run after this loop has ended. The
    // hash covers the definition after inheritance and parameters, so a change in a base clip set
    // counts as well.
    bakery.oven.Add(ClipSet::kKind.PathOf(name), HashOf(definition),
                    [=](Outputs& out) { out.Write(name, ReadObjectClips(definition)); });
  }
}

}  // namespace kessfall::bake
