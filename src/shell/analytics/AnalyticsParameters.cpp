/*
 * Turns a parameter value into text by visiting whichever alternative it holds.
 */
#include "shell/analytics/AnalyticsParameters.h"

#include <fmt/format.h>

namespace {

struct TextForm {
    std::string operator()(std::monostate /*none*/) const { return {}; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const AnalyticsEnum& member) const { return member.name; }
    // Takes texts and numbers. The plain overloads above win over this template, so a flag gives
    // "True", not fmt's "true".
    std::string operator()(const auto& textOrNumber) const { return fmt::to_string(textOrNumber); }
};

}  // namespace

std::string ToString(const AnalyticsValue& value) {
    return std::visit(TextForm(), value);
}
