#pragma once

#include <vector>

namespace Engine {

/// The members of one kind that take part in the frame, in the order in which they joined.
template <class T>
std::vector<T*>& Roster() {
    static auto* members = new std::vector<T*>;  // Never destroyed: members may leave after main() has returned.
    return *members;
}

}  // namespace Engine
