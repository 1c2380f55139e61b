kestrane_library(drive PUBLIC kestrane_app)

add_executable(kestrane-drive drive/main.cpp)
target_link_libraries(kestrane-drive PRIVATE kestrane_drive CLI11::CLI11)
add_dependencies(kestrane-drive assets)
