#include "services/server/UpdateDialog.h"

#include <array>
#include <numeric>

#include "engine/device/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "services/server/StorePage.h"
#include "services/server/UpdateManager.h"
#include "shell/locale/TextUtils.h"
#include "shell/ui/Panel.h"

using namespace Engine;

namespace {

using Action = UpdateNotice::Action;

constexpr std::array<std::string_view, UpdateNotice::MAX_BUTTONS> BUTTON_NAMES{"UpdateBtn", "CancelBtn", "SkipBtn"};
/// More than any place in the dialog holds; it only bounds the work of laying a text out.
constexpr int MAX_CHARACTERS = 2000;
constexpr int LONGEST_WORD = 32;
constexpr std::string_view ELLIPSIS = "…";

std::string Shortened(std::string_view text, int characters) {
    const std::string_view kept = text.substr(0, Utf8::OffsetOf(text, characters));
    return std::string(kept).append(kept.size() < text.size() ? ELLIPSIS : "");
}

/// Unlike `Text::Overflows`, this lets a word that is longer than a line, such as an address, be split.
bool EndsInside(const Text& label) {
    constexpr float TOLERANCE = 1;
    return label.CaretAt(label.GetText().size()).YMin() >= label.GetRectTransform().GetRect().YMin() - TOLERANCE;
}

/// Shows as much of the text as the label holds, once it has grown and its letters have shrunk all they can.
void ShowFitted(Text& label, std::string_view text) {
    label.SetText(Shortened(text, MAX_CHARACTERS));
    Layout::RebuildNow(label.Object());
    if (EndsInside(label)) return;

    int fitting = 0;
    for (int tooMany = MAX_CHARACTERS; tooMany - fitting > 1;) {
        const int tried = std::midpoint(fitting, tooMany);
        label.SetText(Shortened(text, tried));
        (EndsInside(label) ? fitting : tooMany) = tried;
    }
    // A few characters less may leave it with whole lines and no split word.
    for (int shorter = fitting; shorter > 0 && fitting - shorter < LONGEST_WORD; --shorter) {
        label.SetText(Shortened(text, shorter));
        if (!label.Overflows()) return;
    }
    label.SetText(Shortened(text, fitting));
}

}  // namespace

void UpdateDialog::BindMessage(UpdateNotice msg) {
    _msg = std::move(msg);
    if (!_msg.HasUsableButton()) {
        _msg.buttons = {{.title = TextUtils::GetLocalizedString("Common-ok"), .action = Action::Cancel}};
    }

    const Ref<SceneObject> sheet = Child("SafeArea/Bg");
    ShowFitted(*sheet->Child<Text>("Title"), _msg.title);
    ShowFitted(*sheet->Child<Text>("Content"), _msg.msg);
    for (size_t place = 0; place < BUTTON_NAMES.size(); ++place) {
        const Ref<SceneObject> button = sheet->Child(BUTTON_NAMES[place]);
        button->SetActive(place < _msg.buttons.size());
        if (!button->IsActiveSelf()) continue;
        ShowFitted(*button->Child<Text>("Text"), _msg.buttons[place].title);
        button->Require<Button>()->OnClick().Connect(this,
                                                     [this, entry = _msg.buttons[place]] { HandleAction(entry); });
    }
}

void UpdateDialog::OnDestroy() {
    const Ref<SceneObject> canvas = Object().Parent();
    if (DestroyCallback && canvas && !canvas->IsDoomed()) DestroyCallback();
}

void UpdateDialog::HandleAction(const UpdateNotice::Button& entry) {
    switch (entry.action) {
    case Action::None: break;
    case Action::Update: OpenStorePage(); break;
    case Action::OpenUrl: OpenUrl(entry.url); break;
    case Action::Skip: UpdateManager::SetSkippedMssageId(_msg.id); [[fallthrough]];
    case Action::Cancel: Panel::DestroyPanel(Object()); break;
    }
}
