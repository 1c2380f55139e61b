/*
 * Runs the skin shop: a recycling grid shows the current tab's skins, and a tap on a cell leads to
 * a change of skin, a purchase or the coin offer. The grid reads _skinType through GetItemCount
 * and SetCell, so that field has to be set before the grid is initialised. Taps go to Choose,
 * which hands an unlocked skin to Apply and one that can be bought to Buy. _isDone and _coinOffer
 * are the locks that stop a second choice.
 */
#include "skins/shop/SkinPanel.h"

#include <array>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/board/GameController.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/Managers.h"
#include "shell/analytics/Analytics.h"
#include "shell/assets/AssetUtils.h"
#include "shell/coins/CoinHud.h"
#include "shell/ui/Panel.h"
#include "skins/SkinManager.h"
#include "skins/catalogue/SkinKind.h"
#include "skins/shop/SkinCell.h"
#include "skins/shop/UnlockSkinPanel.h"

using namespace Engine;

namespace {

struct Tab {
    SkinType type;
    std::string_view button;
    std::string_view cell;
    int columns;
    Vec2 spacing;
    Vec2 linePosition;
    std::string_view showEvent;
};

// TabOf indexes this by the value of SkinType, so each entry has to stand at its own type's
// position. A value past the end makes at() throw.
constexpr std::array TABS{
    Tab{SkinType::Car, "CarBtn", "CarSkinCell", 3, {0, 30}, {-198, -225}, "Skin_show_cars"},
    Tab{SkinType::Exhaust, "ExhaustBtn", "ExhaustSkinCell", 3, {0, 30}, {0, -225}, "Skin_show_exhaust"},
    Tab{SkinType::Theme, "ThemeBtn", "ThemeSkinCell", 2, {0, 50}, {193, -225}, "Skin_show_theme"},
};

constexpr float GRID_FADE_SECONDS = 0.2F;
constexpr float LINE_MOVE_SECONDS = 0.1F;

const Tab& TabOf(SkinType type) {
    return TABS.at(static_cast<size_t>(type));
}

// Has to run before the new skin is applied, because from_id is whatever id is stored at the
// moment of the call.
void LogChange(SkinType type, int id) {
    const std::string_view kind = SkinKind::Of(type).name;
    Analytics::LogEvent(fmt::format("Skin_change_{}", kind),
                        {{"from_id", Managers::Skin()->GetStoredSkinId(type)}, {"to_id", id}});
    Managers::Analytics()->SetUserProperty(fmt::format("skin_{}", kind), id);
}

}  // namespace

void SkinPanel::OnCreate() {
    _safeArea = Child("SafeArea");
    _recyclableScrollRect = _safeArea->Child<RecyclingGrid>("SkinView");
    _line = _safeArea->Child<RectTransform>("Line");
    _safeArea->Child<Button>("BackBtn")->OnClick().Connect(this, &SkinPanel::OnBackClicked);
    for (const Tab& tab : TABS) {
        _safeArea->Child<Button>(tab.button)->OnClick().Connect(this, [this, type = tab.type] { SwitchTab(type); });
    }
    Managers::UserData()->AddListener(*this);
}

void SkinPanel::OnStart() {
    Analytics::LogEvent(TabOf(_skinType).showEvent);
    ShowTab();
}

void SkinPanel::OnDestroy() {
    if (Managers::UserData()) Managers::UserData()->RemoveListener(*this);
}

// The shop covers the scene's counter, so it has one of its own in the same place.
void SkinPanel::OnCoinChanged() {
    _safeArea->Child<CoinHud>("Balance")->UpdateCoinsValue();
}

int SkinPanel::GetItemCount() const {
    return Managers::Skin()->GetSkinCount(_skinType);
}

void SkinPanel::SetCell(SceneObject& cell, int index) {
    const Ref<SkinCell> view = cell.Require<SkinCell>();
    view->ClearData();
    view->SetData(*Managers::Skin()->GetSkinInfoByIndex(_skinType, index));
    // The type is fixed when the cell is bound, but the skin is read from the cell at the tap.
    view->OnClickEvent.Connect(this, [this, view, type = _skinType] { Choose(type, *view->Data()); });
}

// Clears the old cells at once but refills the grid only when it has faded out: the line arrives
// at 0.1 s, RebuildGrid runs at 0.2 s and the fade back in ends at 0.4 s.
void SkinPanel::SwitchTab(SkinType type) {
    // The new tab's button stays live until the grid is rebuilt.
    if (type == _skinType) return;
    Analytics::LogEvent(TabOf(type).showEvent);
    _recyclableScrollRect->StopMovement();
    SceneObject& content = _recyclableScrollRect->Content()->Object();
    for (const Ref<SceneObject> cell : content.Children()) {
        cell->DestroyNow();
    }
    _skinType = type;

    const Ref<CanvasGroup> group = content.GetOrAdd<CanvasGroup>();
    // Stops a switch that is still under way, so that its pending RebuildGrid does not run beside
    // the new one.
    _tabSwitch.Kill();
    _tabSwitch = TweenSequence(this)
                     .Append(Fade(group, 0, GRID_FADE_SECONDS))
                     .Join(MoveAnchored(_line, TabOf(type).linePosition, LINE_MOVE_SECONDS))
                     .AppendCallback([this] { RebuildGrid(); })
                     .Append(Fade(group, 1, GRID_FADE_SECONDS));
}

void SkinPanel::RebuildGrid() {
    _recyclableScrollRect->SetColumns(TabOf(_skinType).columns);
    _recyclableScrollRect->SetSpacing(TabOf(_skinType).spacing);
    ShowTab();
}

// OnStart comes here directly, so the first tab keeps the columns and spacing that the grid
// already has.
void SkinPanel::ShowTab() {
    for (const Tab& tab : TABS) {
        _safeArea->Child<Button>(tab.button)->SetInteractable(tab.type != _skinType);
    }
    _recyclableScrollRect->SetPrototypeCell(Utils::LoadBundleAs<Template>(Utils::COMMONAB_NAME, TabOf(_skinType).cell));
    _recyclableScrollRect->Initialize(this);
}

void SkinPanel::Choose(SkinType type, const SkinInfo& skin) {
    if (_isDone || _coinOffer) return;
    if (skin.IsUnlocked()) {
        LogChange(type, skin.Id);
        Apply(type, skin.Id);
    } else if (type == SkinType::Exhaust || skin.UnlockWay == UnlockSkinWay::Coin) {
        // An exhaust can be bought whatever its UnlockWay, a locked car or theme only when that is
        // Coin. Otherwise the tap does nothing.
        Buy(type, skin);
    }
}

void SkinPanel::Buy(SkinType type, const SkinInfo& skin) {
    const Ref<SceneObject> canvas = GameController::Current()->GameCanvas();
    // The price is UnlockCondition, and exactly that much is enough: at a price of 300, 300 coins
    // buy the skin and 299 bring up the offer.
    if (Managers::UserData()->Coins() < skin.UnlockCondition) {
        _coinOffer = Utils::InstantiateFromCommonAb("WatchRVPanel", canvas);
        return;
    }

    // Set before the coins are spent, so that no further tap buys again and the back button does
    // nothing during the celebration.
    _isDone = true;
    Managers::Skin()->UnlockSkin(type, skin.Id);
    Managers::UserData()->UseCoins(skin.UnlockCondition, SkinKind::Of(type).purchase);
    Scene::FindComponent<CoinHud>()->UpdateCoinsValue();

    const Ref<UnlockSkinPanel> celebration = UnlockSkinPanel::Show(canvas, type, skin);
    // The id is copied because the reference need not outlive this call. Apply closes the shop, so
    // the step after it uses only the captured celebration.
    celebration->OnContinueClickEvent.Connect(this, [this, celebration, type, id = skin.Id] {
        Apply(type, id);
        Panel::DestroyPanel(celebration->Object());
    });
}

// Each path ends by closing the shop. Any type other than Car or Exhaust is taken as a theme.
void SkinPanel::Apply(SkinType type, int id) {
    SkinManager& skins = *Managers::Skin();
    if (type == SkinType::Car) {
        skins.ChangeCarSkin(id);
    } else if (type == SkinType::Exhaust) {
        skins.UpdateCurExhaustSkinId(id);
        GameController::Current()->UpdateSkin(type);
    } else {
        skins.ChangeThemeSkin(id);
    }
    Close();
}

// After a purchase the shop has to stay: it is what closes the celebration.
void SkinPanel::OnBackClicked() {
    if (!_isDone) Close();
}

void SkinPanel::Close() {
    _isDone = true;
    Panel::DestroyPanel(Object());
}
