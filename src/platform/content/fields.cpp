#include "platform/content/fields.h"

#include <algorithm>

namespace kessfall {

Fields::Fields(Job job, const Data* input) : job_(job), input_(input) {}

const Data* Fields::OfferField(std::string_view name, bool required) {
  if (job_ != Job::kRead) return nullptr;
  settable_.push_back(name);
  const Data* data = input_->Find(name);
  if (data && !data->IsNull()) return data;
  if (required && missing_.empty()) missing_ = name;
  return nullptr;
}

bool Fields::OfferAction(std::string_view name) {
  if (job_ != Job::kCall || name != action_) return false;
  foundAction_ = true;
  return input_ != nullptr;
}

void Fields::FinishReading() const {
  // Unknown names come first: a misspelt field is also a missing one, and the misspelling is what needs mending.
  for (const Data& entry : input_->Entries()) {
    if (std::ranges::find(settable_, entry.Key()) != settable_.end()) continue;
    entry.Fail("unknown field \"{}\"; the fields here are: {}", entry.Key(), fmt::join(settable_, ", "));
  }
  if (!missing_.empty()) input_->Fail("the required field \"{}\" is not set", missing_);
}

}  // namespace kessfall
