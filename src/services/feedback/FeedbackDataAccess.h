#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// What the feedback form needs of the game around it: what to say, and a way to send it.
class FeedbackDataAccess {
public:
    /// None while the analytics client has not given the installation an id.
    virtual std::optional<std::string> GetUId() const = 0;
    virtual std::optional<std::string> GetInstallVersion() const = 0;
    virtual std::string GetNetworkType() const = 0;
    virtual std::string GetValueProperties() const = 0;
    virtual std::string GetStatusProperties() const = 0;
    virtual std::string GetTimeProperties() const = 0;
    /// The texts of the ticked options.
    virtual std::vector<std::string> GetOptions() const = 0;
    virtual std::string GetDescribtion() const = 0;
    virtual std::string GetInfo() const = 0;
    virtual std::string GetEmail() const = 0;

    /// Tells the player what is wrong with the form, by a key of the string table.
    virtual void WarningLog(std::string_view key) = 0;
    virtual void UploadData(const nlohmann::ordered_json& form) = 0;

protected:
    ~FeedbackDataAccess() = default;
};
