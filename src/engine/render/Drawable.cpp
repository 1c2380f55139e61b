#include "engine/render/Drawable.h"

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

}  // namespace Engine
