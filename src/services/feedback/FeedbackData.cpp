/*
 * Serves the feedback form as its source of data and its way out. The getters keep no copies: at
 * each call they ask the managers or read the form's own fields. Sending runs from `UploadData`,
 * which covers the form with a waiting popup, through the network to `OnUploaded`, which removes
 * that popup, and ends in `ShowResult`.
 */
#include "services/feedback/FeedbackData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "services/analytics/FirebaseManager.h"
#include "services/feedback/FeedbackPanel.h"
#include "services/server/NetworkManager.h"
#include "services/server/ServerJson.h"
#include "shell/Managers.h"
#include "shell/assets/AssetUtils.h"
#include "shell/locale/TextUtils.h"
#include "shell/player/UserDataManager.h"
#include "shell/ui/Panel.h"
#include "shell/ui/Toast.h"

using namespace Engine;

std::optional<std::string> FeedbackData::GetUId() const {
    return Managers::Firebase()->AnalyticsInstanceId();
}

std::optional<std::string> FeedbackData::GetInstallVersion() const {
    return Managers::UserData()->InstallVersion();
}

std::string FeedbackData::GetNetworkType() const {
    return NetworkManager::GetNetWorkType();
}

std::string FeedbackData::GetValueProperties() const {
    return Managers::UserData()->GetValueProperties();
}

std::string FeedbackData::GetStatusProperties() const {
    return Managers::UserData()->GetStatusProperties();
}

std::string FeedbackData::GetTimeProperties() const {
    return Managers::UserData()->GetTimeProperties();
}

std::vector<std::string> FeedbackData::GetOptions() const {
    std::vector<std::string> ticked;
    for (const Ref<SceneObject> option : Child(FeedbackPanel::OPTIONS)->Children()) {
        if (!option->Require<Toggle>()->IsOn()) continue;
        // The string keys count from 1 and the sibling index from 0, so the first option reads
        // "Feedback-option1". The order of the options in the scene therefore decides which text
        // is sent.
        ticked.push_back(TextUtils::GetEnglishValueOf(fmt::format("Feedback-option{}", option->SiblingIndex() + 1)));
    }
    return ticked;
}

std::string FeedbackData::GetDescribtion() const {
    return Child<InputField>(FeedbackPanel::DESCRIBE_FIELD)->GetText();
}

std::string FeedbackData::GetInfo() const {
    return Managers::UserData()->GetFeedbackExtraInfo();
}

std::string FeedbackData::GetEmail() const {
    return Child<InputField>(FeedbackPanel::EMAIL_FIELD)->GetText();
}

void FeedbackData::WarningLog(std::string_view key) {
    Toast::Show(key, Object().Parent());
}

void FeedbackData::UploadData(const nlohmann::ordered_json& form) {
    // Anything but an absolute address would take the form, and the session token, to the game server.
    if (!FeedbackPanel::FEEDBACK_URl.starts_with("http")) {
        ShowResult(false);
        return;
    }
    _loadingPanel = Utils::InstantiateFromCommonAb("FeedBackLoadingPanel", Object().Parent());
    Managers::Network()->POST(FeedbackPanel::FEEDBACK_URl, form, this,
                              std::bind_front(&FeedbackData::OnUploaded, this));
}

void FeedbackData::OnDestroy() {
    // A form that is sent as it fades away never hears the reply, and the waiting popup has no way out of its own.
    if (_loadingPanel) _loadingPanel->Destroy();
}

void FeedbackData::OnUploaded(bool ok, const std::string& reply) {
    Panel::DestroyPanel(_loadingPanel);
    // A finished request is not enough: the reply's "ret" has to read "200" as well. A failed
    // request is not parsed at all, and a malformed reply gives a discarded value instead of an
    // exception.
    ShowResult(ok && ServerJson::TextOf(nlohmann::json::parse(reply, nullptr, false), "ret") == "200");
}

void FeedbackData::ShowResult(bool isAccepted) {
    // The result hangs on the parent, beside the form, so that it stays up when the form is
    // destroyed next.
    Utils::InstantiateFromCommonAb(isAccepted ? "FeedbackSuccessPanel" : "FeedbackFailPanel", Object().Parent());
    if (isAccepted) Panel::DestroyPanel(Object());
}
