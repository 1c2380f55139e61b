#include "engine/render/Graphics.h"

// PENDING(render): the drawing
namespace Engine::Graphics {

void Start() {}
void Shutdown() {}
void Draw() {}
void Draw(Rect /*target*/) {}
SpriteData ReadPixels() {
    return {};
}
void Finish() {}
FrameStats Stats() {
    return {};
}

}  // namespace Engine::Graphics
