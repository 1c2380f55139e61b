include(GoogleTest)

# Where the game looks for its content: beside bin/, in the build tree as in an installed one.
set(KESTRANE_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(KESTRANE_ARCHIVES ${KESTRANE_ASSETS}/AssetBundles)

# Everything that writes into the assets folder hangs on this target.
add_custom_target(assets ALL)
if(KESTRANE_BAKED_ASSETS)
    file(CREATE_LINK ${KESTRANE_BAKED_ASSETS} ${KESTRANE_ASSETS} SYMBOLIC)
endif()

# The sources under a folder, without its main.cpp.
function(kestrane_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kestrane_library(<folder> [WITHOUT <subfolder>] [PUBLIC <libraries>] [PRIVATE <libraries>])
# A static library of all that the folder holds, named kestrane_ and the last part of the folder's path.
function(kestrane_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "WITHOUT" "PUBLIC;PRIVATE")
    kestrane_sources(sources ${folder})
    if(ARG_WITHOUT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${ARG_WITHOUT}/")
    endif()
    cmake_path(GET folder FILENAME leaf)
    set(name kestrane_${leaf})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# kestrane_tests(<folder> <libraries>)
# A test program, test-<folder>. CTest runs each of its tests in a process of its own.
function(kestrane_tests folder)
    kestrane_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    set(name test-${folder})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock_main)
    if(KESTRANE_SANITIZE)
        # Optimising instrumented matchers takes far longer than running them as they are.
        target_compile_options(${name} PRIVATE -O0)
    endif()
    add_dependencies(${name} assets)
    gtest_discover_tests(${name} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 600 LABELS ${folder})
endfunction()
