#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"

namespace Engine {

/// The numeric ids of the material properties.
namespace PropertyId {

inline constexpr int NONE = -1;
inline constexpr int COLOR = 0;
inline constexpr int GLOSSINESS = 1;
inline constexpr int METALLIC = 2;

constexpr int FromName(std::string_view name) {
    if (name == "_Color") return COLOR;
    if (name == "_Glossiness") return GLOSSINESS;
    return name == "_Metallic" ? METALLIC : NONE;
}

}  // namespace PropertyId

/// Values that one renderer draws with in place of its material's. They never break up instancing.
struct PropertyBlock {
    std::optional<Color> color;
    std::optional<float> glossiness;
    std::optional<float> metallic;

    /// An id of no such property is ignored.
    void SetColor(int id, Color value) {
        if (id == PropertyId::COLOR) color = value;
    }
    void SetFloat(int id, float value) {
        if (id == PropertyId::GLOSSINESS) glossiness = value;
        if (id == PropertyId::METALLIC) metallic = value;
    }
    void Clear() { *this = {}; }
    bool IsEmpty() const { return *this == PropertyBlock{}; }

    bool operator==(const PropertyBlock&) const = default;
};

}  // namespace Engine
