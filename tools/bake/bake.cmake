kestrane_sources(bake_sources bake)

file(GLOB_RECURSE bake_code CONFIGURE_DEPENDS bake/*.h bake/*.cpp ${PROJECT_SOURCE_DIR}/src/engine/assets/*Data.*)
set(bake_fingerprints ${CMAKE_CURRENT_BINARY_DIR}/Fingerprints.cpp)
add_custom_command(
    OUTPUT ${bake_fingerprints}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DOUTPUT=${bake_fingerprints}
            -P ${CMAKE_CURRENT_LIST_DIR}/fingerprints.cmake
    DEPENDS ${bake_code} bake/fingerprints.cmake
    COMMENT "Hashing the baker's code")

add_library(kestrane_bake STATIC ${bake_sources} ${bake_fingerprints})
target_include_directories(kestrane_bake PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kestrane_bake
    PUBLIC kestrane_engine
    PRIVATE yaml-cpp msgpack PkgConfig::libzip PkgConfig::libxxhash PkgConfig::librsvg-2.0 PkgConfig::libxml-2.0
            PkgConfig::fontconfig PkgConfig::harfbuzz)

add_executable(kestrane-bake bake/main.cpp)
target_link_libraries(kestrane-bake PRIVATE kestrane_bake CLI11::CLI11)
target_compile_definitions(kestrane-bake PRIVATE
    KESTRANE_CONTENT="${PROJECT_SOURCE_DIR}/content"
    KESTRANE_ARCHIVES="${KESTRANE_ARCHIVES}"
    KESTRANE_BUILD_CACHE="${PROJECT_BINARY_DIR}/bake-cache")

if(NOT KESTRANE_BAKED_ASSETS)
    # The baker knows best what changed, so it runs on every build.
    add_custom_target(bake COMMAND kestrane-bake bake COMMENT "Baking the content")
    add_dependencies(assets bake)

    file(MAKE_DIRECTORY ${KESTRANE_ASSETS}/licences)
    foreach(package fonts-manrope fonts-mplus fonts-nanum)
        configure_file(/usr/share/doc/${package}/copyright ${KESTRANE_ASSETS}/licences/${package}.txt COPYONLY)
    endforeach()
endif()
