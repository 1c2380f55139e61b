#pragma once

#include <string_view>

/// An object's layer decides which cameras see it.
namespace Engine::Layer {

inline constexpr int DEFAULT = 0;
inline constexpr int UI = 1;

/// The layer "Default" or "UI"; -1 for any other name.
constexpr int FromName(std::string_view name) {
    if (name == "Default") return DEFAULT;
    return name == "UI" ? UI : -1;
}

}  // namespace Engine::Layer
