/*
 * Keeps a roster of the enabled layouts and has them arrange themselves whenever RebuildAll runs,
 * while RebuildNow settles a single subtree on demand.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Roster.h"

namespace Engine {

void Layout::RebuildNow(SceneObject& root) {
    // Children go first, because a parent's arrangement can depend on the sizes that they settle
    // on.
    for (int index = 0; index < root.ChildCount(); ++index) {
        RebuildNow(root.ChildAt(index));
    }
    Settle(root);
}

void Layout::RebuildAll() {
    for (Layout* layout : Roster<Layout>()) {
        layout->Arrange();
    }
}

void Layout::Settle(SceneObject& object) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        auto* layout = dynamic_cast<Layout*>(&object.ComponentAt(index));
        if (layout != nullptr && layout->IsEnabled()) layout->Arrange();
    }
}

void Layout::OnEnable() {
    Roster<Layout>().push_back(this);
    Arrange();
}

void Layout::OnDisable() {
    std::erase(Roster<Layout>(), this);
}

}  // namespace Engine
