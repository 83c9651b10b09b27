set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-adds: a seed must give the same facility on every machine.
# -Wrestrict is off because g++ 12 raises it inside std::string's operator+.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-pthread)
include_directories(src tools)
link_libraries(fmt::fmt)

if(KESSFALL_CHECKED)
  add_compile_options(-Werror)
endif()

if(KESSFALL_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(KESSFALL_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <random> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(common-headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(common-headers PRIVATE ${KESSFALL_COMMON_HEADERS})

# kessfall_objects(NAME FOLDER...): every source below the folders but the programs' main.cpp.
function(kessfall_objects name)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} REUSE_FROM common-headers)
endfunction()

# kessfall_program(NAME MAIN OBJECTS...)
function(kessfall_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common-headers)
endfunction()
