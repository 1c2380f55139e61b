/*
 * Looks up the puzzle scene's buttons once, wires them to the controller, and then shows or hides
 * them to suit the level. The constructor that takes the canvas has to run first, since the other
 * methods work on the references it finds. Both red dots follow switches in the stored user data,
 * so whoever changes a switch has to call the matching refresh.
 */
#include "game/board/Hud.h"

#include "city/BuildManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/board/GameController.h"
#include "shell/Managers.h"
#include "shell/Utils.h"
#include "shell/player/UserDataManager.h"

using Engine::Button;

namespace {

constexpr Engine::Vec2 BOSS_RESTART_POSITION{-80, -180};
constexpr Engine::Vec2 BOSS_EXIT_POSITION{-80, -50};
constexpr float FADE_SECONDS = 0.4F;

}  // namespace

Hud::Hud(const Engine::SceneObject& canvas, GameController& controller)
    : _hud(canvas.Child("Hud")),
      _buttons(_hud->Child("Buttons")),
      _restartBtn(_buttons->Child<Button>("RestartBtn")),
      _settingBtn(_buttons->Child<Button>("SettingBtn")),
      _skinBtn(_buttons->Child<Button>("SkinBtn")),
      _exitBtn(_buttons->Child<Button>("ExitBtn")),
      _buildBtn(_buttons->Child<Button>("BuildBtn")),
      _skinNotify(_skinBtn->Child("RedNotify")),
      _buildNotify(_buildBtn->Child("RedNotify")) {
    _restartBtn->OnClick().Connect(&controller, &GameController::OnReplayClick);
    _settingBtn->OnClick().Connect(&controller, &GameController::ClickSettingBtn);
    _skinBtn->OnClick().Connect(&controller, &GameController::OnSkinClick);
    _exitBtn->OnClick().Connect(&controller, &GameController::Skip);
    _buildBtn->OnClick().Connect(&controller, &GameController::OnBuildClick);
}

void Hud::SetUp(const GameData& data) const {
    Utils::SetNotchPos(*_hud);
    _hud->Child<Engine::Text>("IndicatorBg/Indicator")->SetText(data.DisplayName());
    RefreshSkinNotify();
    _skinBtn->Object().SetActive(!data.IsBoss());
    _exitBtn->Object().SetActive(data.IsBoss());
    if (!data.IsBoss()) {
        SetUpBuildButton();
        return;
    }
    _restartBtn->Require<Engine::RectTransform>()->SetAnchoredPosition(BOSS_RESTART_POSITION);
    _exitBtn->Require<Engine::RectTransform>()->SetAnchoredPosition(BOSS_EXIT_POSITION);
    _buildBtn->Object().SetActive(false);
}

// The entry level itself already counts as open: with an entry index of 5, a player at index 5
// gets the button and one at 4 does not.
void Hud::SetUpBuildButton() const {
    const auto player = Managers::UserData();
    const bool isCityOpen = player->CurrentPuzzleIndex() >= player->GetBuildEntryLevelIndex();
    _buildBtn->Object().SetActive(isCityOpen);
    if (!isCityOpen) return;
    // This only raises the switch. When nothing can be upgraded, a dot stored earlier stays lit
    // until the player goes to the city, where `GameController::OnBuildClick` clears it.
    if (const auto build = Managers::Build(); build && build->IsAnyBuildingCanUpgrade()) {
        Managers::UserData()->SetIsShowBuildNotify(true);
    }
    RefreshBuildNotify();
}

void Hud::RefreshSkinNotify() const {
    _skinNotify->SetActive(Managers::UserData()->IsShowSkinNotify());
}

void Hud::RefreshBuildNotify() const {
    _buildNotify->SetActive(Managers::UserData()->IsShowBuildNotify());
}

void Hud::RetireButtons() const {
    // Clicks are cut off at once, because the fade below takes 0.4 seconds and the buttons would
    // still answer during it.
    for (const auto button : _buttons->GetAllInChildren<Button>()) {
        button->SetInteractable(false);
    }
    Engine::Fade(_buttons->GetOrAdd<Engine::CanvasGroup>(), 0, FADE_SECONDS);
}
