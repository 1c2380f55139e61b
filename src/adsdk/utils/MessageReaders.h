#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace WexSdk::Scripts::Utils {

/// A JSON object, or null for a text that was none.
using Message = nlohmann::json;

/// A message is null, lacks a key, or has null where a value is needed.
class MalformedMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace WexSdkUtils {

/// An empty object for no text; null for one that is not a JSON object, or is nested beyond reason.
Message Json2Dict(std::optional<std::string_view> json);

}  // namespace WexSdkUtils

/// Each gives the text form of its value unless it says otherwise, and throws `MalformedMessage`.
namespace Extensions {

std::string CallbackType(const Message& message);
std::string AdID(const Message& message);
std::string RewardLabel(const Message& message);
std::optional<std::string> AdError(const Message& message);
/// Never throws: anything but a 32-bit integer is logged and read as -1.
int RewardAmount(const Message& message);
std::optional<std::string> AdEventKey(const Message& message);
/// An empty object in place of a value of any other kind.
Message AdEventParams(const Message& message);

}  // namespace Extensions
}  // namespace WexSdk::Scripts::Utils
