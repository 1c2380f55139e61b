#pragma once

#include <cstdint>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace Engine {

struct SpriteData;

/// One size of a picture as GL takes it: RGBA with premultiplied alpha, in rows from the bottom.
struct Mipmap {
    glm::ivec2 size{0};
    std::vector<uint8_t> pixels;
};

/// The picture in ever halved sizes, down to one pixel. A software driver asked to do this would first compile shaders
/// for it, which takes many times as long.
std::vector<Mipmap> MakeMipmaps(SpriteData picture);

}  // namespace Engine
