#include "services/server/UpdateDialog.h"

#include <array>

#include "engine/device/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/server/StorePage.h"
#include "services/server/UpdateManager.h"
#include "shell/locale/TextUtils.h"
#include "shell/ui/Panel.h"

using namespace Engine;

namespace {

using Action = UpdateNotice::Action;

constexpr std::array<std::string_view, UpdateNotice::MAX_BUTTONS> BUTTON_NAMES{"UpdateBtn", "CancelBtn", "SkipBtn"};

}  // namespace

void UpdateDialog::BindMessage(UpdateNotice msg) {
    _msg = std::move(msg);
    if (!_msg.HasUsableButton()) {
        _msg.buttons = {{.title = TextUtils::GetLocalizedString("Common-ok"), .action = Action::Cancel}};
    }

    const Ref<SceneObject> sheet = Child("SafeArea/Bg");
    sheet->Child<Text>("Title")->SetText(_msg.title);
    sheet->Child<Text>("Content")->SetText(_msg.msg);
    for (size_t place = 0; place < BUTTON_NAMES.size(); ++place) {
        const Ref<SceneObject> button = sheet->Child(BUTTON_NAMES[place]);
        button->SetActive(place < _msg.buttons.size());
        if (!button->IsActiveSelf()) continue;
        button->Child<Text>("Text")->SetText(_msg.buttons[place].title);
        button->Require<Button>()->OnClick().Connect(this, [this, entry = _msg.buttons[place]] { HandleAction(entry); });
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
