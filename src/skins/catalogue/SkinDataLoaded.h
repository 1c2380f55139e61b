#pragma once

#include <functional>

#include "framework/bases/OrderedDictionary.h"
#include "skins/catalogue/SkinRes.h"

/// The skins of one kind, and which of them is current. Only the current one has its archive open.
class SkinDataLoaded final : public IResettable {
public:
    static constexpr int UNSET_ID = -1;

    explicit SkinDataLoaded(SkinType type);

    /// Whether a switch opens the new skin's archive and closes the old one's.
    bool IsAutoManageSkinRes = true;

    int SkinCount() const { return _dataODic.Count(); }
    /// Null for an id or a position that the catalogue does not have.
    SkinRes* GetSkinInfo(int id) const;
    SkinRes* GetSkinInfoByIndex(int index) const;

    SkinRes* CurSkinData() const { return _curSkinData; }
    int GetCurLoadedSkinId() const { return _curSkinData != nullptr ? _curSkinData->Id : UNSET_ID; }
    bool IsCurLoadedSkinId(int id) const;
    /// False, without calling `beforeSet`, when that skin is current already. An unknown id leaves none current.
    bool SetCurLoadedSkinRes(int id, const std::function<void()>& beforeSet = {});

    /// Resets the current skin, and when hard forgets it.
    void ResetResettable(bool isHard) override;
    void ResetSkinDataLoaded(bool isHard) { ResetResettable(isHard); }

private:
    OrderedDictionary<int, SkinRes*> _dataODic;
    SkinRes* _curSkinData = nullptr;
};
