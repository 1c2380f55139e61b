/*
 * Pairs this frame's imprints with the last frame's by fingerprint, and marks the area of each one
 * left without a partner.
 */
#include "engine/render/passes/ChangeTracker.h"

#include <algorithm>
#include <iterator>

namespace Engine {

DirtyTiles ChangeTracker::TakeChanges() {
    std::ranges::sort(_current, {}, &Imprint::fingerprint);
    _changed.clear();
    // Both lists must be sorted for this; _previous still is, from its own frame. Duplicates
    // count: two now against one before leave one over.
    std::ranges::set_symmetric_difference(_current, _previous, std::back_inserter(_changed), {}, &Imprint::fingerprint,
                                          &Imprint::fingerprint);
    std::swap(_current, _previous);
    _current.clear();

    DirtyTiles dirty;
    for (const Imprint& imprint : _changed) {
        dirty.Mark(imprint.area);
    }
    return dirty;
}

}  // namespace Engine
