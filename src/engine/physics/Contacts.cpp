/*
 * Finds overlapping colliders with a grid over the ground and reports the changes. `Step`
 * refreshes the boxes, saves the old pairs, finds the new ones and reports the difference between
 * the two sorted lists. Serials give bodies and pairs a stable order, on which the searches and
 * set differences depend. Hooks run only once the pair lists are settled, because they may disable
 * colliders and so call `Remove`.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guarded.h"

namespace Engine {
namespace {

/// About a car's length, so that a car lies in two to four cells.
constexpr float CELL_SIZE = 4;

// Rounding down rather than toward zero keeps the cells equal in width: -1 falls in cell -1 and 1
// in cell 0.
int CellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / CELL_SIZE));
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray) {
    return Contacts::Get().Raycast(ray);
}

Contacts& Contacts::Get() {
    static Contacts contacts;
    return contacts;
}

void Contacts::Add(Collider& collider) {
    // Serials only rise, so appending keeps `_bodies` sorted for `HasMoved`. The new body's box is
    // still empty, so the next refresh marks it as moved unless its real box equals that default.
    _bodies.push_back({collider, _nextSerial++});
}

void Contacts::Remove(Collider& collider) {
    const Ref<Collider> leaving = collider;
    std::erase_if(_bodies, [leaving](const Body& body) { return body.collider == leaving; });

    // The other sides are gathered and the pairs erased before any hook runs, so a hook that
    // changes the pair lists cannot upset this loop.
    std::vector<Ref<Collider>> others;
    const auto isItsOwn = [leaving](const Pair& pair) { return pair.older == leaving || pair.newer == leaving; };
    for (const Pair& pair : _pairs) {
        if (isItsOwn(pair)) others.push_back(pair.older == leaving ? pair.newer : pair.older);
    }
    std::erase_if(_pairs, isItsOwn);
    std::erase_if(_previousPairs, isItsOwn);
    for (const Ref<Collider> other : others) {
        if (other) Tell(*other, collider, Change::Ended);
    }
}

void Contacts::Step() {
    // When no box has changed, every verdict still stands.
    if (!RefreshBoxes()) return;
    _previousPairs = _pairs;
    FindPairs();
    Report(_previousPairs, _pairs, Change::Ended);
    Report(_pairs, _previousPairs, Change::Began);
}

bool Contacts::RefreshBoxes() {
    bool hasAnyMoved = false;
    for (Body& body : _bodies) {
        const OrientedBox box = body.collider->WorldBox();
        body.hasMoved = box != body.box;
        body.box = box;
        hasAnyMoved |= body.hasMoved;
    }
    return hasAnyMoved;
}

template <class Visit>
void Contacts::VisitCells(const Body& body, Visit visit) {
    if (body.box.IsEmpty()) return;
    const Bounds bounds = body.box.WorldBounds();
    const int firstX = CellOf(bounds.min.x);
    const int firstZ = CellOf(bounds.min.z);
    // Past 16 cells the grid repeats, so the cap keeps a large box from visiting a cell twice. A
    // box over columns 0 to 20 stops at 15 and has then covered all of them.
    const int lastX = std::min(CellOf(bounds.max.x), firstX + GRID_SIDE - 1);
    const int lastZ = std::min(CellOf(bounds.max.z), firstZ + GRID_SIDE - 1);
    for (int x = firstX; x <= lastX; ++x) {
        for (int z = firstZ; z <= lastZ; ++z) {
            // The cast makes negative cells wrap evenly, -1 landing in column 15. That holds only
            // while `GRID_SIDE` is a power of two.
            visit(_grid[static_cast<unsigned>(x) % GRID_SIDE][static_cast<unsigned>(z) % GRID_SIDE]);
        }
    }
}

bool Contacts::HasMoved(uint64_t serial) const {
    // The search finds the exact body, since `Remove` erases a body's pairs along with it.
    return std::ranges::lower_bound(_bodies, serial, {}, &Body::serial)->hasMoved;
}

void Contacts::FindPairs() {
    // Two bodies at rest keep their verdict, so only the moved ones go into the grid, and all look for them there.
    std::erase_if(_pairs, [this](const Pair& pair) { return HasMoved(pair.serials[0]) || HasMoved(pair.serials[1]); });
    for (const Body& body : _bodies) {
        if (body.hasMoved) VisitCells(body, [&](Cell& cell) { cell.push_back(&body); });
    }
    for (const Body& body : _bodies) {
        VisitCells(body, [&](const Cell& cell) {
            for (const Body* moved : cell) {
                // Two moved bodies meet from both sides, so only the earlier one in `_bodies`
                // records the pair. The equality also keeps a body from pairing with itself.
                const bool isFoundFromOtherSide = body.hasMoved && moved <= &body;
                if (isFoundFromOtherSide || !body.box.Overlaps(moved->box)) continue;
                // Comparing addresses within `_bodies` compares serials too, so the older body
                // comes first.
                const auto [older, newer] = std::minmax({&body, moved});
                _pairs.push_back({{older->serial, newer->serial}, older->collider, newer->collider});
            }
        });
    }
    for (const Body& body : _bodies) {
        // The boxes have not changed since the grid was filled, so this reaches exactly the cells
        // in use.
        if (body.hasMoved) VisitCells(body, [](Cell& cell) { cell.clear(); });
    }
    // Bodies that share several cells are found once in each. Sorting brings the duplicates
    // together for removal, and `Report` needs the order as well.
    std::sort(_pairs.begin(), _pairs.end());
    _pairs.erase(std::unique(_pairs.begin(), _pairs.end()), _pairs.end());
}

void Contacts::Report(const std::vector<Pair>& of, const std::vector<Pair>& without, Change change) {
    _changes.clear();
    // The difference is complete before any hook runs. `Remove` leaves `_changes` alone, so the
    // loop below stays valid.
    std::set_difference(of.begin(), of.end(), without.begin(), without.end(), std::back_inserter(_changes));
    for (const Pair& pair : _changes) {
        // Each hook may take either side away.
        if (pair.older && pair.newer) Tell(*pair.older, *pair.newer, change);
        if (pair.older && pair.newer) Tell(*pair.newer, *pair.older, change);
    }
}

void Contacts::Tell(Collider& listener, Collider& other, Change change) {
    // A beginning is not announced for a collider that has stopped running, but an end still is.
    if (change == Change::Began && !other.IsRunning()) return;
    const auto hook = change == Change::Began ? &Component::OnContactEnter : &Component::OnContactExit;
    const SceneObject& object = listener.Object();
    // The count and the running state are read anew each round, as a hook may change either.
    for (int index = 0; index < object.ComponentCount() && listener.IsRunning(); ++index) {
        Component& component = object.ComponentAt(index);
        if (component.IsRunning()) Guarded(component, [&] { (component.*hook)(other); });
    }
}

std::optional<RaycastHit> Contacts::Raycast(const Ray& ray) const {
    std::optional<RaycastHit> nearest;
    for (const Body& body : _bodies) {
        // The box is computed afresh, so a ray sees movement since the last step. On equal
        // distances the older collider wins.
        const std::optional<float> distance = body.collider->WorldBox().Intersect(ray);
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = {body.collider, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace Engine
