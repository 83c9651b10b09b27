# Script: writes OUT, a C++ table with a hash for each folder of ROOT/tools/bake. A hash covers the folder's files,
# every project header that they reach, and the source file beside each such header.
cmake_minimum_required(VERSION 3.25)

function(fingerprint folder result)
  file(GLOB_RECURSE pending ${folder}/*.h ${folder}/*.cpp)
  set(seen "")
  while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST seen OR NOT EXISTS ${file})
      continue()
    endif()
    list(APPEND seen ${file})
    string(REGEX REPLACE "\\.h$" ".cpp" source ${file})
    list(APPEND pending ${source})
    # The engine's source files reach all of the engine; what they include has no bearing on a stage.
    if(file MATCHES "\\.h$" OR file MATCHES "/tools/bake/")
      file(STRINGS ${file} includes REGEX "^#include \"")
      foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${include}")
        list(APPEND pending ${ROOT}/src/${header} ${ROOT}/tools/${header})
      endforeach()
    endif()
  endwhile()

  list(SORT seen)
  set(hashes "")
  foreach(file IN LISTS seen)
    file(MD5 ${file} hash)
    string(APPEND hashes ${hash})
  endforeach()
  string(MD5 ${result} "${hashes}")
  return(PROPAGATE ${result})
endfunction()

file(GLOB folders LIST_DIRECTORIES true ${ROOT}/tools/bake/*)
set(rows "")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${folder})
    get_filename_component(name ${folder} NAME)
    fingerprint(${folder} hash)
    string(APPEND rows "      {\"${name}\", \"${hash}\"},\n")
  endif()
endforeach()

file(WRITE ${OUT} "#include \"bake/core/hash.h\"

#include <map>

std::string_view kessfall::bake::CodeFingerprint(std::string_view folder) {
  static const std::map<std::string_view, std::string_view> kFingerprints = {
${rows}  };
  return kFingerprints.at(folder);
}
")
