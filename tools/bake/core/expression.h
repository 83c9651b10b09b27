#pragma once

#include <string_view>

#include "platform/content/data.h"

namespace kessfall::bake {

/// Works out arithmetic: numbers, the names in the map `params`, + - * / %, < > =, brackets, and the functions sin and
/// cos (of degrees), abs, floor and sqrt. A comparison gives true or false, which count as 1 and 0 in a sum.
/// Faults are reported at `source`.
Data Evaluate(std::string_view expression, const Data& params, const Data& source);

/// The length of the parameter name at the start of `text`.
size_t NameLength(std::string_view text);

/// Fails at `source` if there is none.
const Data& Parameter(std::string_view name, const Data& params, const Data& source);

}  // namespace kessfall::bake
