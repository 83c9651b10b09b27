#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/content/data.h"

namespace kessfall {

class LinkScope;

/// How a type is read from content and shown by the driver; see codecs.h. A specialisation has
///   static void Read(const Data& data, T& value, const LinkScope* links);
///   static Data Show(const T& value);
template <class T>
struct Codec;

/// What a component or a record is asked to list its fields to. The one list serves loading, linking, the driver's
/// `inspect`, and calls by name:
///
///   void Tesla::Describe(Fields& fields) {
///     fields.Required("killzone", killzone);
///     fields.Optional("canActivate", canActivate);
///     fields.State("timer", timer);
///     fields.Action("Activate", this, &Tesla::Activate);
///   }
class Fields {
 public:
  /// Content must set it.
  template <class T>
  void Required(std::string_view name, T& value) {
    Visit(name, value, true);
  }

  /// Content may set it.
  template <class T>
  void Optional(std::string_view name, T& value) {
    Visit(name, value, false);
  }

  /// Run-time state, which content cannot set.
  template <class T>
  void State(std::string_view name, const T& value) {
    if (job_ == Job::kShow) shown_.Set(std::string(name), Codec<T>::Show(value));
  }

  /// A method, with one parameter or none, that a `Callback` or an animation event may call by name.
  template <class Self, class Class, class Result, class... Parameter>
  void Action(std::string_view name, Self* self, Result (Class::*method)(Parameter...)) {
    if (OfferAction(name)) (self->*method)(ReadArgument<std::remove_cvref_t<Parameter>>()...);
  }

  /// Sets the fields that the map `data` names. Fails on an unknown one and on a required one that it leaves out.
  template <class Record>
  static void Read(Record& record, const Data& data, const LinkScope* links) {
    Fields fields(Job::kRead, &data);
    fields.links_ = links;
    record.Describe(fields);
    fields.FinishReading();
  }

  /// A map of every field.
  template <class Record>
  static Data Show(const Record& record) {
    Fields fields(Job::kShow, nullptr);
    const_cast<Record&>(record).Describe(fields);
    return std::move(fields.shown_);
  }

  /// Calls the action, or only looks for it if `argument` is null. False when there is none of that name.
  template <class Record>
  static bool Call(Record& record, std::string_view action, const Data* argument) {
    Fields fields(Job::kCall, argument);
    fields.action_ = action;
    record.Describe(fields);
    return fields.foundAction_;
  }

 private:
  enum class Job { kRead, kShow, kCall };

  Fields(Job job, const Data* input);

  template <class T>
  void Visit(std::string_view name, T& value, bool required) {
    if (const Data* data = OfferField(name, required)) Codec<T>::Read(*data, value, links_);
    State(name, value);
  }

  template <class T>
  T ReadArgument() const {
    T argument{};
    Codec<T>::Read(*input_, argument, nullptr);
    return argument;
  }

  /// The value to read into the field, if any.
  const Data* OfferField(std::string_view name, bool required);
  /// Whether to call the action.
  bool OfferAction(std::string_view name);
  void FinishReading() const;

  Job job_;
  const Data* input_;
  const LinkScope* links_ = nullptr;
  std::vector<std::string_view> settable_;
  std::string_view missing_;
  Data shown_ = Data::Map();
  std::string_view action_;
  bool foundAction_ = false;
};

}  // namespace kessfall

// Whoever lists fields needs the codecs, which in turn need `Fields` for records.
#include "platform/content/codecs.h"
