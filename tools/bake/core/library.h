#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/content/data.h"

namespace kessfall::bake {

/// Named definitions of one kind (templates, props, sounds), which can build on each other. Each top-level key of a
/// file is one, and besides its own keys it may have:
///
///   params: {width: 2, sign: required}   parameters and their defaults, put in by `Expand`
///   from: desk                           starts from that definition, merging maps and replacing everything else;
///   with: {width: 3}                     the value `remove` takes an inherited key away
///   abstract: true                       only there to build on, like any with a required parameter
///   repeat: 3                            several definitions, with $i in their name
class Library {
 public:
  /// Where `nestedKey` is given, each value of that map is a use in its own right, with `from` and `with`.
  explicit Library(std::string noun, std::string nestedKey = "");

  void AddFolder(const std::filesystem::path& folder);
  /// Adds each entry of a map.
  void AddAll(const Data& definitions);
  void Add(const std::string& name, Data definition);

  bool Has(std::string_view name) const { return definitions_.contains(name); }
  /// The definitions that are not abstract, sorted.
  std::vector<std::string> Names() const;

  /// The definition with parameters and inheritance worked out.
  Data Get(const std::string& name) const { return Get(Data::Text(name), {}); }
  /// The same with the map `arguments`. An unknown name is reported where it was written.
  Data Get(const Data& name, const Data& arguments) const { return Get(name, arguments, 0); }
  /// Works out the `from` and `with` of an expanded map that isn't itself a definition.
  Data Resolve(const Data& use) const { return Apply({}, use, 0); }

 private:
  struct Definition {
    Data body;
    Data defaults;
    Data round;  ///< The parameters that a top-level `repeat` gave.
    bool isAbstract = false;
  };

  void Add(const std::string& name, Data definition, Data round);
  Data Get(const Data& name, const Data& arguments, int depth) const;
  Data Apply(Data base, const Data& use, int depth) const;

  std::string noun_;
  std::string nestedKey_;
  std::map<std::string, Definition, std::less<>> definitions_;
};

}  // namespace kessfall::bake
