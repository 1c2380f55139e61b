#include "shell/assets/PictureWarmer.h"

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace PictureWarmer {
namespace {

/// Far longer than unpacking takes: letting go of a picture that is still being unpacked waits for it.
constexpr float KEEP_SECONDS = 1;

std::vector<std::shared_ptr<Engine::Sprite>> s_warmed;

}  // namespace

void Warm(Engine::Archive& archive) {
    s_warmed = archive.LoadAll<Engine::Sprite>();
    for (const std::shared_ptr<Engine::Sprite>& sprite : s_warmed) {
        sprite->GetTexture().Prepare(Engine::Texture::Detail::Half);
    }
}

Engine::Sequence ReleaseSoon() {
    co_await Engine::Seconds(KEEP_SECONDS);
    Release();
}

void Release() {
    s_warmed.clear();
}

}  // namespace PictureWarmer
