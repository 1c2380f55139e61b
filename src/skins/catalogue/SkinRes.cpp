/*
 * Opens and closes one skin's archive, with a flag that makes repeated calls harmless and a signal
 * for each change.
 */
#include "skins/catalogue/SkinRes.h"

#include <utility>

#include "engine/core/Log.h"
#include "shell/assets/AssetBundleHelper.h"

std::shared_ptr<Engine::Archive> SkinRes::Open(std::string_view abName) {
    std::shared_ptr<Engine::Archive> archive = AssetBundleHelper::LoadWithoutCache(abName);
    if (!archive) Engine::Log::Error("The skin archive {} cannot be opened", abName);
    return archive;
}

void SkinRes::LoadAb() {
    // The flag stays set even if opening fails: OnAbLoaded still fires, with a null archive, and
    // another try needs UnLoadAb first.
    if (std::exchange(_isAbLoaded, true)) return;
    InternalLoad();
    _onAbLoaded.Emit();
}

void SkinRes::UnLoadAb() {
    if (!std::exchange(_isAbLoaded, false)) return;
    // Comes before InternalUnload, so listeners still find the archive in AbLoaded.
    _beforeAbUnload.Emit();
    InternalUnload();
}

void SkinRes::ResetResettable(bool isHard) {
    if (isHard) UnLoadAb();
}

void SkinRes::InternalLoad() {
    _abLoaded = Open(AbName);
}

void SkinRes::InternalUnload() {
    _abLoaded.reset();
    if (_isUnloadAllWhenUnload) Engine::Archive::UnloadUnusedAssets();
}
