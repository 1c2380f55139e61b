#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance;
};

/// The nearest collider that the ray enters.
std::optional<RaycastHit> Raycast(const Ray& ray);

/// Keeps track of which colliders overlap, and tells their objects' components when that changes.
///
/// After each physics step the contacts that ended are reported and then those that began, each group in the order in
/// which the colliders were enabled, and to the older collider first.
class Contacts {
public:
    static Contacts& Get();

    void Add(Collider& collider);
    /// Ends its contacts at once, and tells the other sides.
    void Remove(Collider& collider);
    void Step();
    std::optional<RaycastHit> Raycast(const Ray& ray) const;

private:
    struct Body {
        Ref<Collider> collider;
        uint64_t serial;
        OrientedBox box;
        bool hasMoved = false;
    };

    struct Pair {
        std::array<uint64_t, 2> serials;  ///< The older first.
        Ref<Collider> older;
        Ref<Collider> newer;

        bool operator<(const Pair& other) const { return serials < other.serials; }
        bool operator==(const Pair& other) const { return serials == other.serials; }
    };

    /// The ground is cut into square cells. The grid wraps around, so it needs no bounds.
    static constexpr int GRID_SIDE = 16;
    using Cell = std::vector<const Body*>;
    enum class Change { Began, Ended };

    bool RefreshBoxes();
    void FindPairs();
    template <class Visit>
    void VisitCells(const Body& body, Visit visit);
    bool HasMoved(uint64_t serial) const;
    void Report(const std::vector<Pair>& of, const std::vector<Pair>& without, Change change);
    static void Tell(Collider& listener, Collider& other, Change change);

    std::vector<Body> _bodies;  ///< By serial.
    std::vector<Pair> _pairs;   ///< Sorted.
    std::vector<Pair> _previousPairs;
    std::vector<Pair> _changes;
    std::array<std::array<Cell, GRID_SIDE>, GRID_SIDE> _grid;
    uint64_t _nextSerial = 0;
};

}  // namespace Engine
