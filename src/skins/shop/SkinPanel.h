#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/RecyclingGrid.h"
#include "shell/player/CoinValues.h"
#include "skins/catalogue/SkinType.h"

class SkinInfo;

/// The skin shop: a tab for each kind, on which the player chooses a skin that they have or buys one that they lack.
///
/// Once a skin has been bought or chosen, or the shop is closing, it takes no further choice.
class SkinPanel : public Engine::Component, public Engine::GridDataSource, private CoinListener {
public:
    int GetItemCount() const override;
    void SetCell(Engine::SceneObject& cell, int index) override;

    void OnCarClicked(const SkinInfo& skin) { Choose(SkinType::Car, skin); }
    void OnExhaustClicked(const SkinInfo& skin) { Choose(SkinType::Exhaust, skin); }
    void OnThemeClicked(const SkinInfo& skin) { Choose(SkinType::Theme, skin); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnCoinChanged() override;

    void SwitchTab(SkinType type);
    void RebuildGrid();
    void ShowTab();
    void Choose(SkinType type, const SkinInfo& skin);
    void Buy(SkinType type, const SkinInfo& skin);
    void Apply(SkinType type, int id);
    void OnBackClicked();
    void Close();

    SkinType _skinType = SkinType::Car;
    Engine::Ref<Engine::SceneObject> _safeArea;
    Engine::Ref<Engine::RecyclingGrid> _recyclableScrollRect;
    Engine::Ref<Engine::RectTransform> _line;
    Engine::Tween _tabSwitch;
    Engine::Ref<Engine::SceneObject> _coinOffer;
    bool _isDone = false;
};
