#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Http {

/// Whom a web address leads to.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    /// None unless the text is a well-formed http or https address.
    static std::optional<Origin> Of(std::string_view url);

    bool IsSecure() const { return scheme == "https"; }
    bool operator==(const Origin&) const = default;
};

}  // namespace Engine::Http
