#pragma once

#include <vector>

#include "platform/content/data.h"

namespace kessfall::bake {

/// Puts the map `params` into `data`:
///
///   $name               the parameter, whatever it is; inside a longer text or a key, its spelling ("$$" is a "$")
///   $(width / 2 + 1)    arithmetic (expression.h), or just a name that more letters follow: $(name)Open
///   if: $name           in an element of a list or a map: leaves it out when false, 0, "" or null (`unless`: when not)
///   repeat: 4           in such an element: makes four of it, with $i from 0 to 3; the outer loop's $i becomes $j
///   repeat: [a, b]      one for each, as $it; where they are maps, their keys become parameters instead
Data Expand(const Data& data, const Data& params);

/// The parameters of each round of a `repeat`.
std::vector<Data> Rounds(const Data& repeat, const Data& params);

}  // namespace kessfall::bake
