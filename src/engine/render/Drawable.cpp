/*
 * Keeps shown drawables in a roster, each listed once and in the order of showing.
 */
#include "engine/render/Drawable.h"

#include <cstdint>
#include <utility>

#include "engine/render/Roster.h"

namespace Engine {

void Drawable::SetShown(bool shown) {
    if (std::exchange(_isShown, shown) == shown) return;
    if (shown) {
        Roster<Drawable>().push_back(this);
    } else {
        std::erase(Roster<Drawable>(), this);
    }
}

void Drawable::Prepare(const DrawContext& /*context*/, ChangeTracker& changes) {
    // Shared by all drawables, so each note carries a number that was not used before.
    static uint64_t s_frame = 0;
    changes.Note(WHOLE_PICTURE, ++s_frame);
}

}  // namespace Engine
