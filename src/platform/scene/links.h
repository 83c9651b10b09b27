// A link is a field that content points at another object of the same template or scene:
//
//   Killzone        the nearest object of that name: below this object, or else below its parent, and so on upwards
//   EastDoor/Panel  the same for EastDoor, then the nearest Panel below that
//   .   ..   ../..  this object, its parent, the parent's parent; a path may go on from there
//   ^               the nearest object, from this one upwards, that has the component wanted
#pragma once

#include <string>
#include <type_traits>

#include "platform/content/fields.h"
#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

namespace kessfall {

/// The objects that a component's links can reach while it is being read.
class LinkScope {
 public:
  virtual GameObject& Self() const = 0;
  /// Fails, with the place of `path`, if it leads nowhere.
  virtual GameObject& Resolve(const Data& path) const = 0;

 protected:
  ~LinkScope() = default;
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Data& path, Ref<T>& link, const LinkScope* links) {
    if (!links || path.IsNull()) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      link = links->Resolve(path);
    } else {
      link = path.AsText() == "^" ? links->Self().GetComponentInParent<T>() : links->Resolve(path).GetComponent<T>();
      if (!link) path.Fail("\"{}\" does not have the component that this link needs", path.AsText());
    }
  }
  static Data Show(const Ref<T>& link) { return link ? Data::Text(link->Name()) : Data(); }
};

/// A call that content binds, like a button's. It names an action of a component (see `Fields::Action`):
///
///   MainMenu.Exit                                  on the nearest MainMenu from this object upwards
///   {call: MainMenu.Open, on: Menu, with: 2}       on a linked object, with an argument
class Callback {
 public:
  explicit operator bool() const { return static_cast<bool>(target_); }
  /// Does nothing if unbound. `value` is the argument unless content gave one.
  void operator()(const Data& value = {}) const;

 private:
  friend struct Codec<Callback>;

  Ref<Component> target_;
  std::string action_;
  Data argument_;
};

template <>
struct Codec<Callback> {
  static void Read(const Data& data, Callback& callback, const LinkScope* links);
  static Data Show(const Callback& callback);
};

}  // namespace kessfall
