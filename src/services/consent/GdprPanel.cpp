/*
 * Asks for consent in two views that share one scroll view: a main text with accept and more, and
 * a detailed one with a toggle, save and back. `_contentType` says which is showing, and
 * `ShowView` derives the visibility of the parts from it. Accept and save lead to `Answer`, which
 * records the choice and destroys the panel; the other two buttons only switch views.
 */
#include "services/consent/GdprPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/consent/Consent.h"
#include "services/consent/WebPages.h"
#include "shell/Managers.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/locale/TextUtils.h"

using namespace Engine;

void GdprPanel::OnCreate() {
    _scrollRect = Child<ScrollView>("SafeArea/Bg/Scroll View");
    _contentButtons = Child("SafeArea/Bg/ContentButtons");
    _moreButtons = Child("SafeArea/Bg/MoreButtons");
    _toggle = _scrollRect->Content()->Child<Toggle>("MoreContent/Toggle");
    _content = _scrollRect->Content()->Child<Text>("Content");

    _contentButtons->Child<Button>("AcceptBtn")->OnClick().Connect(this, [this] { Answer(true); });
    _contentButtons->Child<Button>("MoreBtn")->OnClick().Connect(this, [this] { SwitchTo(ContentType::Expand); });
    // The toggle is read at the tap, so its state at that moment is the answer; accept gives
    // consent whatever the toggle shows.
    _moreButtons->Child<Button>("SaveBtn")->OnClick().Connect(this, [this] { Answer(_toggle->IsOn()); });
    _moreButtons->Child<Button>("BackBtn")->OnClick().Connect(this, [this] { SwitchTo(ContentType::Main); });
    ShowView();
}

void GdprPanel::OnStart() {
    _name = Managers::Localization()->GetProductName();
    const Ref<Text> link = _scrollRect->Content()->Child<Text>("Policy");
    link->SetText("<link=" + WebPages::PrivacyPolicy() + ">" + TextUtils::GetLocalizedString("About-privacy") +
                  "</link>");
    // Shown again, because the first time, in `OnCreate`, the product name had not been fetched
    // yet.
    ShowView();
}

void GdprPanel::ShowView() {
    const bool isMain = _contentType == ContentType::Main;
    _contentButtons->SetActive(isMain);
    _content->Object().SetActive(isMain);
    _moreButtons->SetActive(!isMain);
    _scrollRect->Content()->Child("MoreContent")->SetActive(!isMain);
    if (isMain) _content->SetText(TextUtils::GetLocalizedString("GDPR-content", {_name}));
}

void GdprPanel::SwitchTo(ContentType type) {
    _contentType = type;
    ShowView();
    // Both views scroll in the same place, so the offset of the one just left would otherwise
    // carry over.
    _scrollRect->ScrollToTop();
}

void GdprPanel::Answer(bool isConsent) {
    Consent::Choose(isConsent);
    Object().Destroy();
}
