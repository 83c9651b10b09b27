#pragma once

#include "bake/core/bakery.h"

namespace kessfall::bake {

/// Joins the files of each folder of content/languages into one table. Every table must have every key, once.
void BakeLanguages(Bakery& bakery);

}  // namespace kessfall::bake
