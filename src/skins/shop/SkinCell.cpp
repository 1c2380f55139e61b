/*
 * Fills one shop cell from a skin record and reports clicks on it. OnCreate looks up the child
 * parts that SetData then draws into, so it has to run first. SetData leaves the lock's contents
 * to the virtual DrawLock, which is asked only while the skin is locked. The cell keeps a bare
 * pointer to the record, so the record must stay alive until ClearData or the next SetData.
 */
#include "skins/shop/SkinCell.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Managers.h"
#include "shell/assets/AssetUtils.h"
#include "shell/player/UserDataManager.h"
#include "skins/catalogue/SkinInfo.h"

using namespace Engine;

namespace {

std::shared_ptr<Sprite> CommonSprite(std::string_view name) {
    return Utils::LoadBundleAs<Sprite>(Utils::COMMONAB_NAME, name);
}

}  // namespace

void SkinCell::OnCreate() {
    _thumbnail = Child<Image>(_thumbnailPath);
    _state = Child<Image>("Unlock");
    _lock = Child("Lock");
    Require<Button>()->OnClick().Connect(this, &SkinCell::OnClick);
}

void SkinCell::SetData(const SkinInfo& data) {
    _data = &data;
    const bool isSelected = data.IsSelected();
    const bool isUnlocked = data.IsUnlocked();
    Require<Image>()->SetSprite(CommonSprite(isSelected ? "card_bg_select" : "card_bg_unselect"));
    _thumbnail->SetSprite(data.LoadThumbnail());
    _state->SetSprite(CommonSprite(isSelected ? "btn_selected" : "btn_unselected"));
    _state->Object().SetActive(isUnlocked);
    _lock->SetActive(!isUnlocked);
    if (!isUnlocked) DrawLock(*_lock, data);
}

void SkinCell::ClearData() {
    _data = nullptr;
    OnClickEvent.Clear();
}

void SkinCell::OnClick() {
    // A cleared cell stays silent, but a locked skin does raise the event, so listeners must check
    // for themselves whether it is unlocked.
    if (_data != nullptr && !_data->IsSelected()) OnClickEvent.Emit();
}

void SkinCell::DrawLock(const SceneObject& lock, const SkinInfo& data) const {
    if (data.UnlockWay == UnlockSkinWay::Unknown) return;
    const bool isForSale = data.UnlockWay == UnlockSkinWay::Coin;
    lock.Child("Coin")->SetActive(isForSale);
    lock.Child("Level")->SetActive(!isForSale);
    if (isForSale) {
        lock.Child<Text>("Coin/Text")->SetText(std::to_string(data.UnlockCondition));
        return;
    }
    const int completed = Managers::UserData()->CompletedClassicPuzzleCount();
    lock.Child<Text>("Level/Progress")->SetText(fmt::format("{}/{}", completed, data.UnlockCondition));
    // With 3 puzzles completed of 10 the text reads "3/10" and the bar fills to 0.3. The lower
    // bound of 1 avoids a division by zero when the condition is 0.
    lock.Child<Image>("Level/Fill")
        ->SetFillAmount(static_cast<float>(completed) / static_cast<float>(std::max(data.UnlockCondition, 1)));
}

void ExhaustSkinCell::DrawLock(const SceneObject& lock, const SkinInfo& data) const {
    lock.Child<Text>("Text")->SetText(std::to_string(data.UnlockCondition));
}
