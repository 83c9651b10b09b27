/*
 * Turns YAML text into a `Data` tree by recursion, giving each value the line it came from, and
 * reports the parser's errors as `ContentError` in the same terms.
 */
#include "bake/core/yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "platform/content/asset.h"

namespace kessfall::bake {
namespace {

Data Convert(const YAML::Node& node, const Origin& origin) {
  // The parser counts lines from 0, people from 1.
  const auto originOf = [&](const YAML::Node& inner) { return Origin{origin.file, inner.Mark().line + 1}; };
  Data data;
  if (node.IsScalar()) {
    // yaml-cpp tags a quoted scalar "!", so a quoted "12" stays text while a bare 12 goes to
    // `Data::Scalar`.
    const bool quoted = node.Tag() == "!";
    data = quoted ? Data::Text(node.Scalar()) : Data::Scalar(node.Scalar());
  } else if (node.IsSequence()) {
    data = Data::List();
    for (const YAML::Node& item : node) data.Append(Convert(item, originOf(item)));
  } else if (node.IsMap()) {
    data = Data::Map();
    for (const auto& entry : node) {
      const Origin keyOrigin = originOf(entry.first);
      if (!entry.first.IsScalar()) throw ContentError(keyOrigin, "a key must be a text");
      const std::string& key = entry.first.Scalar();
      // yaml-cpp lets repeated keys through, so they have to be caught here.
      if (data.Has(key)) throw ContentError(keyOrigin, fmt::format("duplicate key \"{}\"", key));
      data.Set(key, Convert(entry.second, keyOrigin));
    }
  }
  // Set last, as the branches above replace `data` as a whole.
  data.SetOrigin(origin);
  return data;
}

}  // namespace

Data ParseYaml(const std::string& text, const std::string& fileName) {
  const auto file = std::make_shared<const std::string>(fileName);
  try {
    return Convert(YAML::Load(text), {file, 1});
  } catch (const YAML::Exception& error) {
    throw ContentError({file, error.mark.line + 1}, error.msg);
  }
}

Data ReadYaml(const std::filesystem::path& file) { return ParseYaml(ReadWholeFile(file), file.string()); }

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  // The iterator would throw on a missing folder.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The file system lists entries in no particular order.
  std::ranges::sort(files);
  return files;
}

}  // namespace kessfall::bake
