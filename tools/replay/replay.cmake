kestrane_library(replay PUBLIC kestrane_drive kestrane_levels)

add_executable(kestrane-replay replay/main.cpp)
target_link_libraries(kestrane-replay PRIVATE kestrane_replay CLI11::CLI11)
add_dependencies(kestrane-replay assets)
