/*
 * Turns the plugin's JSON text into a Message and reads typed fields from it. Json2Dict() comes
 * first and yields an object or null; the readers then take one key each, and all but
 * RewardAmount() throw MalformedMessage through ValueAt() when the message is null or lacks the
 * key.
 */
#include "adsdk/utils/MessageReaders.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "adsdk/utils/Messages.h"
#include "engine/core/Log.h"

namespace WexSdk::Scripts::Utils {
namespace {

using namespace Messages;

/// Copying and printing a value recurse, so its depth must be bounded.
constexpr int MAX_DEPTH = 32;
constexpr int UNKNOWN_AMOUNT = -1;

bool CheckDepth(int depth, Message::parse_event_t /*event*/, Message& /*value*/) {
    // Depth 32 passes and 33 throws. The exception leaves the parser even though its own are
    // switched off, and Json2Dict() catches it.
    if (depth > MAX_DEPTH) throw MalformedMessage("it is nested too deeply");
    return true;
}

const Message& ValueAt(const Message& message, std::string_view key) {
    if (!message.is_object()) throw MalformedMessage("it is not a JSON object");
    const auto found = message.find(key);
    if (found == message.end()) throw MalformedMessage(fmt::format("it has no \"{}\"", key));
    return *found;
}

std::optional<std::string> OptionalTextAt(const Message& message, std::string_view key) {
    const Message& value = ValueAt(message, key);
    if (value.is_null()) return std::nullopt;
    // A string comes out without quotes and other kinds as JSON text: the number 5 becomes "5".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string TextAt(const Message& message, std::string_view key) {
    std::optional<std::string> text = OptionalTextAt(message, key);
    if (!text) throw MalformedMessage(fmt::format("its \"{}\" is null", key));
    return *std::move(text);
}

bool IsInt32(const Message& value) {
    // Unsigned values go first because is_number_integer() accepts them too: 18446744073709551615
    // read as int64_t would turn into -1 and pass. Floats such as 5.0 fail both tests.
    if (value.is_number_unsigned()) return std::in_range<int32_t>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int32_t>(value.get<int64_t>());
}

}  // namespace

Message WexSdkUtils::Json2Dict(std::optional<std::string_view> json) {
    if (!json) return Message::object();
    try {
        Message message = Message::parse(*json, CheckDepth, /*allow_exceptions=*/false);
        // A syntax error gives a discarded value, which is no object, so it ends as null like an
        // array or a number would.
        if (message.is_object()) return message;
    } catch (const MalformedMessage&) {  // NOLINT(bugprone-empty-catch)
        // As good as no JSON at all.
    }
    return nullptr;
}

std::string Extensions::CallbackType(const Message& message) {
    return TextAt(message, CallbackPropsType);
}

std::string Extensions::AdID(const Message& message) {
    return TextAt(message, CallbackPropsAdid);
}

std::string Extensions::RewardLabel(const Message& message) {
    return TextAt(message, CallbackPropsRewardLabel);
}

std::optional<std::string> Extensions::AdError(const Message& message) {
    return OptionalTextAt(message, CallbackPropsError);
}

int Extensions::RewardAmount(const Message& message) {
    // find() on a null message gives end(), so a null needs no check of its own.
    const auto amount = message.find(CallbackPropsRewardAmount);
    if (amount != message.end() && IsInt32(*amount)) return amount->get<int>();
    Engine::Log::Warning("The ad plugin's \"{}\" is not a 32-bit integer", CallbackPropsRewardAmount);
    return UNKNOWN_AMOUNT;
}

std::optional<std::string> Extensions::AdEventKey(const Message& message) {
    return OptionalTextAt(message, CallbackPropsADEventKey);
}

Message Extensions::AdEventParams(const Message& message) {
    const Message& parameters = ValueAt(message, CallbackPropsADEventParams);
    return parameters.is_object() ? parameters : Message::object();
}

}  // namespace WexSdk::Scripts::Utils
