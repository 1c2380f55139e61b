#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"

/// The order in which buildings are drawn: from the top of the board down, and from left to right within a row.
namespace DrawingOrder {

/// Heights that differ by no more than this count as one row.
inline constexpr float ROW_HEIGHT = 1;

constexpr bool IsBefore(Engine::Vec2 a, Engine::Vec2 b) {
    return a.y > b.y + ROW_HEIGHT || (a.y >= b.y && a.x <= b.x);
}

/// An insertion sort, because rows blend into one another and std::sort may run out of bounds on such an order.
template <class T, class PositionOf>
void Sort(std::vector<T>& items, PositionOf positionOf) {
    for (size_t next = 1; next < items.size(); ++next) {
        for (size_t i = next; i > 0 && IsBefore(positionOf(items[i]), positionOf(items[i - 1])); --i) {
            std::swap(items[i], items[i - 1]);
        }
    }
}

}  // namespace DrawingOrder
