/*
 * Turns the server's reply into a notice in one pass: parse, find "result", then read id, texts
 * and buttons from it. A bad id or malformed JSON throws, while other odd members become empty
 * texts, fewer buttons or buttons without an action.
 */
#include "services/server/UpdateNotice.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "services/server/ServerJson.h"

using ServerJson::Member;
using ServerJson::TextOf;

namespace {

using Action = UpdateNotice::Action;
using Json = nlohmann::json;

int ReadId(const Json& id) {
    using Limits = std::numeric_limits<int>;
    // Compared as a double before the conversion, since a value outside the range of `int` has no
    // defined result there. 2147483647 passes and 2147483648 throws; a missing id is null and
    // throws too. A fraction is cut off, so 3.7 gives 3.
    if (!id.is_number() || id.get<double>() < Limits::min() || id.get<double>() > Limits::max()) {
        throw std::runtime_error("the notice's \"id\" is not a 32-bit number");
    }
    return id.get<int>();
}

Action ReadAction(std::string_view name, std::string_view url) {
    if (name == "update") return Action::Update;
    // With an address that is not a web address this falls through to None, so the button counts
    // as unusable.
    if (name == "openUrl" && Engine::Http::IsWebAddress(url)) return Action::OpenUrl;
    if (name == "cancel") return Action::Cancel;
    if (name == "skip") return Action::Skip;
    return Action::None;
}

std::vector<UpdateNotice::Button> ReadButtons(const Json& entries) {
    std::vector<UpdateNotice::Button> buttons;
    if (!entries.is_array()) return buttons;
    // Entries past the limit are ignored: of five, the first three are kept.
    for (size_t index = 0; index < std::min(entries.size(), UpdateNotice::MAX_BUTTONS); ++index) {
        const Json& entry = entries[index];
        const std::string url = TextOf(entry, "url");
        // An entry that is no object still takes its place, with empty texts and no action, so the
        // buttons after it do not move up.
        buttons.push_back({TextOf(entry, "title"), ReadAction(TextOf(entry, "action"), url), url});
    }
    return buttons;
}

}  // namespace

std::optional<UpdateNotice> UpdateNotice::FromReply(std::string_view reply) {
    const Json answer = Json::parse(reply);
    if (!answer.is_object()) throw std::runtime_error("the reply is not a JSON object");
    // Refers into `answer`, which must therefore live until the notice is filled.
    const Json& result = Member(answer, "result");
    if (!result.is_object()) return std::nullopt;

    UpdateNotice notice;
    notice.id = ReadId(Member(result, "id"));
    notice.title = TextOf(result, "title");
    notice.msg = TextOf(result, "msg");
    notice.buttons = ReadButtons(Member(result, "buttons"));
    return notice;
}

bool UpdateNotice::HasUsableButton() const {
    return std::ranges::any_of(
        buttons, [](const Button& button) { return button.action != Action::None && !button.title.empty(); });
}
