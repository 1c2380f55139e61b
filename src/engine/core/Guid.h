#pragma once

#include <string>

namespace Engine {

/// A new random UUID, as "1b4e28ba-2fa1-41d2-883f-0016d3cca427". Unaffected by the game's seed; safe on any thread.
std::string NewGuid();

}  // namespace Engine
