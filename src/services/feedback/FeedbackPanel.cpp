/*
 * Checks the contact form and builds what is sent. Creation wires the buttons and limits the two
 * fields; start clears the options, or destroys the form when no `FeedbackDataAccess` sits on its
 * object. A tap on submit looks that component up again, checks the entries, and either has it
 * show a warning or hands it the JSON from `BuildForm`.
 */
#include "services/feedback/FeedbackPanel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/utils/TimeUtils.h"
#include "services/feedback/FeedbackDataAccess.h"
#include "shell/locale/TextUtils.h"
#include "shell/ui/Panel.h"

using namespace Engine;

namespace {

using Json = nlohmann::ordered_json;

// A missing value goes out as JSON null, so its key stays in the form at its place.
Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

/// The server takes a list of questions with their answers. Each of our lists has one question.
Json Answers(const std::vector<std::string>& answers) {
    // All answers share one entry: "A" and "B" give [{"answer":["A","B"],"title":"1"}], and no
    // answers give an empty list under "answer".
    return Json::array({Json{{"answer", answers}, {"title", "1"}}});
}

/// The server relies on the order of the keys.
Json BuildForm(const FeedbackDataAccess& data, int64_t time) {
    const Device::Description& device = Device::Info();
    return {
        {"package", device.packageIdentifier},
        {"uid", TextOrNull(data.GetUId())},
        {"option", Answers(data.GetOptions())},
        {"appversion", device.appVersion},
        {"installversion", TextOrNull(data.GetInstallVersion())},
        {"device", device.model},
        {"sysversion", device.operatingSystem},
        {"language", Device::LanguageName()},
        {"shield_ad", 0},
        {"networktype", data.GetNetworkType()},
        {"email", data.GetEmail()},
        {"subscribe", 0},
        {"content", Answers({data.GetDescribtion()})},
        {"other_info", data.GetInfo()},
        {"time", time},
        {"country", device.region},
        {"signature", TextUtils::Md5(std::to_string(time) + FeedbackPanel::MD5_KEY)},
        {"value", data.GetValueProperties()},
        {"status", data.GetStatusProperties()},
        {"time_user", data.GetTimeProperties()},
    };
}

}  // namespace

FeedbackDataAccess* FeedbackPanel::DataAccesser() const {
    return Object().As<FeedbackDataAccess>();
}

void FeedbackPanel::OnCreate() {
    Panel::CloseOnClick(Object(), "SafeArea/Bg/CloseBtn");
    Child<Button>("SafeArea/Bg/SubmitBtn")->OnClick().Connect(this, &FeedbackPanel::Submit);
    Child<InputField>(DESCRIBE_FIELD)->SetCharacterLimit(DESCRIBETION_MAX_LENGTH);
    Child<InputField>(EMAIL_FIELD)->SetCharacterLimit(EMAILE_MAX_LENGTH);
}

void FeedbackPanel::OnStart() {
    if (DataAccesser() == nullptr) {
        Log::Warning("Feedback don't have data");
        Object().Destroy();
        return;
    }
    for (const Ref<SceneObject> option : Child(OPTIONS)->Children()) {
        option->Require<Toggle>()->SetIsOn(false);
    }
}

void FeedbackPanel::Submit() {
    FeedbackDataAccess* data = DataAccesser();
    if (data == nullptr) return;
    // Either a ticked option or a description is enough; only a form with neither is refused.
    if (data->GetOptions().empty() && data->GetDescribtion().empty()) {
        data->WarningLog("Feedback-content");
    } else if (!TextUtils::VerifyEmailThroughRegular(data->GetEmail())) {
        data->WarningLog("Feedback-email");
    } else {
        // One reading of the clock serves both as the form's "time" and as the start of the text
        // that is hashed into its signature. Two readings could differ, and the signature would no
        // longer match the time beside it.
        data->UploadData(BuildForm(*data, TimeUtils::GetUnixTimestamp()));
    }
}
