#include "shell/assets/ArchiveWarmer.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "shell/assets/AssetBundleHelper.h"

namespace ArchiveWarmer {
namespace {

/// Decoding a long sound or a large mesh takes a few milliseconds.
constexpr int SOUNDS_A_FRAME = 1;
constexpr int MESHES_A_FRAME = 1;
/// Long enough for the new scene to have taken what it uses.
constexpr float KEEP_SECONDS = 1;

std::shared_ptr<Engine::Archive> s_archive;
std::deque<std::string> s_entries;
bool s_warmsMeshes = false;
std::vector<std::shared_ptr<Engine::Asset>> s_kept;

/// False once nothing of that kind is left.
template <class T>
bool LoadNext() {
    const auto entry =
        std::ranges::find_if(s_entries, [](const std::string& name) { return name.ends_with(T::SUFFIX); });
    if (entry == s_entries.end()) return false;
    const std::shared_ptr<T> asset = s_archive->Load<T>(*entry);
    s_entries.erase(entry);
    if (asset) s_kept.push_back(asset);
    return true;
}

/// False once nothing is left.
bool LoadAFrame() {
    bool isLeft = false;
    for (int count = 0; count < SOUNDS_A_FRAME; ++count) {
        isLeft = LoadNext<Engine::AudioClip>() || isLeft;
    }
    for (int count = 0; s_warmsMeshes && count < MESHES_A_FRAME; ++count) {
        isLeft = LoadNext<Engine::Mesh>() || isLeft;
    }
    return isLeft;
}

}  // namespace

Engine::Sequence Warm(std::string archiveName, Meshes meshes) {
    Release();
    s_warmsMeshes = meshes == Meshes::Loaded;
    s_archive = AssetBundleHelper::Load(archiveName);
    if (!s_archive) co_return;
    const std::vector<std::string> entries = s_archive->EntryNames();
    s_entries.assign(entries.begin(), entries.end());
    while (s_archive && LoadAFrame()) {
        co_await Engine::NextFrame();
    }
}

void Finish() {
    while (s_archive && LoadAFrame()) {
    }
}

Engine::Sequence ReleaseSoon() {
    co_await Engine::Seconds(KEEP_SECONDS);
    Release();
}

void Release() {
    s_entries.clear();
    s_kept.clear();
    s_archive.reset();
}

}  // namespace ArchiveWarmer
