#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// A number from 1 up that is given out once in a run. Unlike an address, it never comes back as something else's.
inline uint32_t NextSerial() {
    static std::atomic<uint32_t> last = 0;
    return ++last;
}

}  // namespace Engine
