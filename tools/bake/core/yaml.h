#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/data.h"

namespace kessfall::bake {

/// Every value knows its line in `fileName`. A syntax error or a duplicate key is a `ContentError`.
Data ParseYaml(const std::string& text, const std::string& fileName);
Data ReadYaml(const std::filesystem::path& file);

/// The files with that extension below `folder`, sorted. A folder that doesn't exist has none.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension = ".yaml");

}  // namespace kessfall::bake
