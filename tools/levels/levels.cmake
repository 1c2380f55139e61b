kestrane_library(levels PUBLIC kestrane_level PRIVATE PkgConfig::libzip)

add_executable(kestrane-levels levels/main.cpp)
target_link_libraries(kestrane-levels PRIVATE kestrane_levels CLI11::CLI11)

if(NOT KESTRANE_BAKED_ASSETS)
    # The package depends on the sources that decide its bytes, and not on the program, which every change to the
    # engine links anew.
    file(GLOB level_makers CONFIGURE_DEPENDS
         levels/design/* levels/package/* ${PROJECT_SOURCE_DIR}/src/game/level/format/*
         ${PROJECT_SOURCE_DIR}/src/game/level/rules/*)
    add_custom_command(
        OUTPUT ${KESTRANE_ARCHIVES}/puzzles
        COMMAND kestrane-levels build ${KESTRANE_ARCHIVES}/puzzles
        DEPENDS ${level_makers}
        COMMENT "Generating the levels")
    add_custom_target(puzzles DEPENDS ${KESTRANE_ARCHIVES}/puzzles)
    add_dependencies(assets puzzles)
endif()
