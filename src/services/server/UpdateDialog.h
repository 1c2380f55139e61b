#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "services/server/UpdateNotice.h"

/// The popup of an update notice. The notice's buttons take the places "UpdateBtn", "CancelBtn" and "SkipBtn" in their
/// order, whatever each of them does.
class UpdateDialog : public Engine::Component {
public:
    /// Its texts are shown as they are, never as markup, and cut short where they would leave the dialog.
    /// A notice without a usable button gets one that closes it.
    void BindMessage(UpdateNotice msg);

    /// Runs when the popup is destroyed, unless its whole scene is going.
    std::function<void()> DestroyCallback;

private:
    void OnDestroy() override;
    void HandleAction(const UpdateNotice::Button& entry);

    UpdateNotice _msg;
};
