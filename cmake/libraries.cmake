find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(meshoptimizer REQUIRED)

# Bullet's own CMake file is broken, and Recast, Embree's C interface and Flite need none.
pkg_check_modules(RUNTIME REQUIRED sdl2 glesv2 egl freetype2 stb bullet openal sndfile)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(platform-libraries INTERFACE)
target_link_libraries(platform-libraries INTERFACE ${RUNTIME_LINK_LIBRARIES} Recast Detour DetourCrowd)
target_include_directories(platform-libraries SYSTEM INTERFACE ${RUNTIME_INCLUDE_DIRS} ${RECAST_HEADERS})

add_library(bake-libraries INTERFACE)
target_link_libraries(bake-libraries INTERFACE platform-libraries yaml-cpp meshoptimizer::meshoptimizer embree3
                      flite_cmu_us_awb flite_cmu_us_rms flite_cmu_us_slt flite_cmu_us_kal16 flite_usenglish
                      flite_cmulex flite vorbisenc vorbis ogg)
