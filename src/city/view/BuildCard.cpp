/*
 * Runs one shared card through its cycle: InitBuyCard fills it for a building, PlayFadeInAnim
 * shows it, and a click on the upgrade button fades it out and buys the next level. Buy raises the
 * level and takes the coins, after which the signals tell the listeners. InitBuyCard must come
 * first, since the price and the click both read the current building.
 */
#include "city/view/BuildCard.h"

#include <fmt/core.h>

#include "city/BuildController.h"
#include "city/BuildManager.h"
#include "city/view/Building.h"
#include "city/view/CitySprites.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/Managers.h"
#include "shell/coins/CoinAnimationController.h"
#include "shell/player/UserDataManager.h"

using namespace Engine;

namespace {

constexpr float PICTURE_HEIGHT = 180;
/// Lets the building finish its bounce first.
constexpr float FADE_IN_DELAY = 0.3F;
constexpr float FADE_SECONDS = 0.3F;

// At the last level the price is 0, so the click is let through and just closes the card.
bool CanAfford(const BuildData& data) {
    return Managers::UserData()->Coins() >= data.GetUpgradePrice();
}

}  // namespace

void BuildCard::OnCreate() {
    _buildController = BuildController::Current();
    _canvasGroup = Require<CanvasGroup>();
    _upgradeBtn = Child<Button>("SafeArea/Bg/UpgradeBtn");
    _closeBtn = Child<Button>("SafeArea/Bg/CloseBtn");
    _buildImg = Child<Image>("SafeArea/Bg/BuildImg");
    _progress = Child<Image>("SafeArea/Bg/Progress/BackGround/Fill");
    _upgradeBtn->OnClick().Connect(this, &BuildCard::OnUpgradeClicked);
    _closeBtn->OnClick().Connect(this, &BuildCard::PlayFadeOutAnim);
}

void BuildCard::InitBuyCard(Ref<Building> building) {
    _builing = building;
    const BuildData& data = building->Data();
    // Without this button, the upgrade is the card's only way out during the tutorial.
    _closeBtn->Object().SetActive(!_buildController->IsTutorialing());
    Child<Text>("SafeArea/Bg/Title/Text")->SetKey("Build-" + data.UnlockSetting->GetBuildResourceName());
    ShowNextLook(data);
    _progress->SetFillAmount(static_cast<float>(data.Level) / static_cast<float>(data.GetMaxLevel()));
    _progress->Child<Text>("Text")->SetText(fmt::format("{}/{}", data.Level, data.GetMaxLevel()));
    RefreshPrice();
}

void BuildCard::ShowNextLook(const BuildData& data) {
    const std::shared_ptr<Sprite> look = CitySprites::LookOf(data, data.Level + 1);
    // With no such look, the picture and its size stay as they are.
    if (!look) return;
    _buildImg->SetSprite(look);
    // The height is fixed and the width follows the sprite: 300 by 200 becomes 270 by 180.
    _buildImg->GetRectTransform().SetSize({look->Size().x / look->Size().y * PICTURE_HEIGHT, PICTURE_HEIGHT});
}

void BuildCard::RefreshPrice() {
    const int price = _builing->Data().GetUpgradePrice();
    _upgradeBtn->SetInteractable(CanAfford(_builing->Data()));
    _upgradeBtn->Child("Free")->SetActive(price <= 0);
    _upgradeBtn->Child("CoinUnlock")->SetActive(price > 0);
    _upgradeBtn->Child<Text>("CoinUnlock/CoinCount")->SetText(std::to_string(price));
}

void BuildCard::PlayFadeInAnim() {
    _canClickUpgradeBtn = false;
    // The fade-out leaves the object inactive, so it must be woken before it can fade in.
    Object().SetActive(true);
    _fade.Kill();
    _fade = Fade(_canvasGroup, 1, FADE_SECONDS).SetDelay(FADE_IN_DELAY).OnComplete([card = Ref(this)] {
        card->_canClickUpgradeBtn = true;
    });
}

void BuildCard::PlayFadeOutAnim() {
    _canClickUpgradeBtn = false;
    _fade.Kill();
    _fade = Fade(_canvasGroup, 0, FADE_SECONDS).OnComplete([card = Ref(this)] {
        card->_upgradeBtn->GetOrAdd<CanvasGroup>()->SetAlpha(1);
        card->Object().SetActive(false);
    });
}

void BuildCard::OnUpgradeClicked() {
    BuildData& data = _builing->Data();
    if (!_canClickUpgradeBtn || !CanAfford(data)) return;
    // This also bars further clicks until the next fade-in has ended, so a quick second click buys
    // nothing.
    PlayFadeOutAnim();
    if (data.IsMaxLevel()) return;

    Buy(data);
    const Ref<BuildManager> manager = Managers::Build();
    if (const int cityId = data.City->CityId; manager->IsCityFullOfMaxLevel(cityId)) {
        _buildController->ShowCompletedCityPanel(cityId);
        manager->LogCityMaxBuildingEvent(cityId);
    }
    // Buy has already raised the level, so 1 means just built; later upgrades do not change how
    // many are built.
    if (const auto analytics = Managers::Analytics(); analytics && data.Level <= 1) {
        analytics->SetUserProperty("buildings", manager->GetCurrentUnlockBuildingCount());
    }
    OnBuildUpgrade.Emit();
    OnTutorialClickUpgrade.Emit();
}

void BuildCard::Buy(BuildData& data) {
    // The price depends on the level, so it is read first. With prices {100, 250} at level 0 it is
    // 100; after the increment it would be 250.
    const int price = data.GetUpgradePrice();
    ++data.Level;
    Managers::Build()->UpdateCityData(data);
    Managers::UserData()->UseCoins(price, CoinUseWay::UpgradeBuild);
    _buildController->CoinAnimationController()->UpdateCoinCount();
    Managers::Build()->LogUpgradeBuildEvent(data);
}
