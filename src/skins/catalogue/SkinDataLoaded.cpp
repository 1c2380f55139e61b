/*
 * Looks up the skins of one kind and switches between them. The dictionary holds plain pointers to
 * records that SkinCatalogue owns, so it must not be used after those are dropped.
 */
#include "skins/catalogue/SkinDataLoaded.h"

#include "engine/core/Log.h"
#include "skins/catalogue/SkinCatalogue.h"

SkinDataLoaded::SkinDataLoaded(SkinType type) {
    for (const auto& record : SkinCatalogue::Of(type)) {
        _dataODic.Set(record->Id, record.get());
    }
}

SkinRes* SkinDataLoaded::GetSkinInfo(int id) const {
    SkinRes* const* found = _dataODic.Find(id);
    return found != nullptr ? *found : nullptr;
}

SkinRes* SkinDataLoaded::GetSkinInfoByIndex(int index) const {
    return index >= 0 && index < SkinCount() ? _dataODic.At(index).second : nullptr;
}

bool SkinDataLoaded::IsCurLoadedSkinId(int id) const {
    // UNSET_ID is refused even while no skin is current, although GetCurLoadedSkinId returns it
    // then.
    if (id != UNSET_ID) return id == GetCurLoadedSkinId();
    Engine::Log::Error("should not be unset");
    return false;
}

bool SkinDataLoaded::SetCurLoadedSkinRes(int id, const std::function<void()>& beforeSet) {
    if (IsCurLoadedSkinId(id)) return false;
    // Runs while the old skin is still current, before its archive can close.
    if (beforeSet) beforeSet();
    // A hard reset closes the old archive before the new one opens. With IsAutoManageSkinRes off
    // the reset is soft and leaves the archive alone.
    ResetResettable(/*isHard=*/IsAutoManageSkinRes);
    _curSkinData = GetSkinInfo(id);
    if (IsAutoManageSkinRes && _curSkinData != nullptr) _curSkinData->LoadAb();
    return true;
}

void SkinDataLoaded::ResetResettable(bool isHard) {
    if (_curSkinData != nullptr) _curSkinData->ResetResettable(isHard);
    if (isHard) _curSkinData = nullptr;
}
