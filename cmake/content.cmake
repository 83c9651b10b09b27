# The baker knows a fingerprint of each of its stages' code, so that changing a stage redoes just that stage's work.
file(GLOB_RECURSE fingerprinted CONFIGURE_DEPENDS tools/bake/*.h tools/bake/*.cpp src/platform/*.h src/platform/*.cpp)
add_custom_command(
  OUTPUT fingerprints.cpp
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DOUT=fingerprints.cpp
          -P ${PROJECT_SOURCE_DIR}/cmake/fingerprints.cmake
  DEPENDS ${fingerprinted} cmake/fingerprints.cmake
  COMMENT "Fingerprinting the bake stages")
target_sources(bake PRIVATE ${PROJECT_BINARY_DIR}/fingerprints.cpp)

if(KESSFALL_BAKED_CONTENT)
  file(CREATE_LINK ${KESSFALL_BAKED_CONTENT} ${PROJECT_BINARY_DIR}/content SYMBOLIC)
else()
  add_custom_target(bake-content ALL
    COMMAND kessfall-bake ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content
    COMMENT "Baking the content"
    USES_TERMINAL)
endif()
