#pragma once

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/passes/DirtyTiles.h"

namespace Engine {

/// Finds where a picture differs from the one before it. Each frame it is told what the picture holds; whatever was
/// not there last time in the very same state, or is there no more, makes its area dirty.
class ChangeTracker {
public:
    /// `state` is all that decides how the thing looks, as plain values without padding.
    template <class... State>
    requires(std::is_trivially_copyable_v<State>&&...) void Note(Rect area, const State&... state) {
        std::array<char, (sizeof(State) + ...)> bytes;  // NOLINT(cppcoreguidelines-pro-type-member-init)
        char* end = bytes.data();
        ((std::memcpy(end, &state, sizeof(State)), end += sizeof(State)), ...);
        _current.push_back({std::hash<std::string_view>()({bytes.data(), bytes.size()}), area});
    }

    /// Ends the frame.
    DirtyTiles TakeChanges();

private:
    struct Imprint {
        size_t fingerprint;
        Rect area;
    };

    std::vector<Imprint> _current;
    std::vector<Imprint> _previous;
    std::vector<Imprint> _changed;
};

}  // namespace Engine
