#pragma once

#include "engine/scene/Component.h"
#include "services/feedback/FeedbackDataAccess.h"

/// Stands beside `FeedbackPanel`: reads its fields and the player's data, posts the form and shows how that went.
class FeedbackData : public Engine::Component, public FeedbackDataAccess {
public:
    std::optional<std::string> GetUId() const override;
    std::optional<std::string> GetInstallVersion() const override;
    std::string GetNetworkType() const override;
    std::string GetValueProperties() const override;
    std::string GetStatusProperties() const override;
    std::string GetTimeProperties() const override;
    std::vector<std::string> GetOptions() const override;
    std::string GetDescribtion() const override;
    std::string GetInfo() const override;
    std::string GetEmail() const override;

    void WarningLog(std::string_view key) override;
    /// The form closes once the server has it. After a failure it stays as it is, to be sent again.
    void UploadData(const nlohmann::ordered_json& form) override;

private:
    void OnDestroy() override;
    void OnUploaded(bool ok, const std::string& reply);
    void ShowResult(bool isAccepted);

    Engine::Ref<Engine::SceneObject> _loadingPanel;
};
