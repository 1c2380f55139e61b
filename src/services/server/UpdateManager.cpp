/*
 * Fetches a notice in the background and holds it until the game asks for it. Start-up launches
 * the check, the reply handler parks a usable notice in `_pendingNotice`, and `ShowDialogIfNeed`
 * takes it out. With or without a popup, the caller's callback is run through `Complete`. A reply
 * that comes after that call waits for the next one.
 */
#include "services/server/UpdateManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "services/server/AccountManager.h"
#include "services/server/NetworkManager.h"
#include "services/server/UpdateDialog.h"
#include "shell/Managers.h"
#include "shell/assets/AssetUtils.h"
#include "shell/locale/LocalizationManager.h"

using namespace Engine;

namespace {

constexpr std::string_view SKIPPED_KEY = "update_skipped";

}  // namespace

void UpdateManager::Startup() {
    Log::Info("Update Manager starting...");
    Run(CheckUpdate());
    _status = ManagerStatus::Started;
}

void UpdateManager::ShowDialogIfNeed(std::function<void()> completeCallback) {
    // Stored before the branch, because both ways end in `Complete`, which takes it from the
    // member.
    CompleteCallback = std::move(completeCallback);
    if (auto notice = std::exchange(_pendingNotice, std::nullopt)) {
        ShowDialog(std::move(*notice));
    } else {
        Complete();
    }
}

int UpdateManager::SkippedMssageId() {
    return Preferences::GetInt(SKIPPED_KEY);
}

void UpdateManager::SetSkippedMssageId(int id) {
    Preferences::SetInt(SKIPPED_KEY, id);
}

Sequence UpdateManager::CheckUpdate() {
    co_await AccountManager::WaitUntilStarted();
    // The language code goes into the address, so the request waits, looking once a frame, until
    // localization has started.
    while (Managers::Localization()->status() != ManagerStatus::Started) {
        co_await NextFrame();
    }
    Managers::Network()->GET("checkUpdate?language=" + Managers::Localization()->CurrentLanguageCode(), this,
                             std::bind_front(&UpdateManager::OnUpdateReply, this));
}

void UpdateManager::OnUpdateReply(bool ok, const std::string& reply) {
    if (!ok) return;
    try {
        std::optional<UpdateNotice> notice = UpdateNotice::FromReply(reply);
        // Only one id is remembered: after skipping 7 and then 8, a notice 7 would be shown again.
        if (notice && notice->id != SkippedMssageId()) _pendingNotice = std::move(notice);
    } catch (const std::exception& error) {
        // The text of a parse error can quote part of the reply, hence the token is taken out
        // before logging.
        Log::Warning("Error:{}", NetworkManager::WithoutToken(error.what()));
    }
}

void UpdateManager::ShowDialog(UpdateNotice notice) {
    const Ref<SceneObject> popup = Utils::InstantiateFromCommonAb("UpdateDialog", Scene::Find("GameCanvas"));
    const Ref<UpdateDialog> dialog = popup->Require<UpdateDialog>();
    dialog->BindMessage(std::move(notice));
    dialog->DestroyCallback = Owned(this, [this] { Complete(); });
}

void UpdateManager::Complete() {
    // Emptied before the call, so the callback may itself call `ShowDialogIfNeed`, and a second
    // `Complete` does nothing.
    if (const auto callback = std::exchange(CompleteCallback, nullptr)) callback();
}
