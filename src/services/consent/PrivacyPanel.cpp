#include "services/consent/PrivacyPanel.h"

#include "engine/ui/Button.h"
#include "shell/Managers.h"
#include "shell/analytics/Analytics.h"
#include "shell/player/UserDataManager.h"

void PrivacyPanel::OnCreate() {
    Analytics::LogEvent("Privacy_dialog_show");
    Child<Engine::Button>("SafeArea/Bg/AcceptBtn")->OnClick().Connect(this, &PrivacyPanel::Accept);
}

void PrivacyPanel::Accept() {
    Analytics::LogEvent("Privacy_accept_click");
    Managers::UserData()->SetIsAcceptPrivacy(true);
    Object().Destroy();
}
