#include "skins/theme/TemplateSkinComp.h"

namespace Kestrane::Script::Skin {

// Copies are destroyed at once here, so that whoever hears of the change finds the new one first and can free the old
// one's assets.
void TemplateSkinComp::ResetSkinComp() {
    const auto holder = SkinCompHolder();
    if (holder && holder->ChildCount() > 0) holder->ChildAt(0).DestroyNow();
}

void TemplateSkinComp::Apply(const Engine::Template* resource) {
    const auto holder = SkinCompHolder();
    if (!holder) {
        if (IsExpectedNullHolder) return;
        Engine::Log::Error("res = {} SkinCompHolder = null skin has been destroyed?", NameOf(resource));
        return;
    }
    if (IsSameResChange() && holder->ChildCount() > 0) return;

    EmptyHolder();
    const Engine::Template* shown = resource != nullptr ? resource : DefaultSkinTemplate.get();
    if (shown != nullptr) shown->Instantiate(holder)->SetActive(true);
}

void TemplateSkinComp::EmptyHolder() const {
    const auto children = SkinCompHolder()->Children();
    if (children.empty()) return;
    children.front()->SetActive(false);
    for (const auto& child : children) {
        child->SetParent(nullptr, Engine::SceneObject::Keep::WorldPlacement);
    }
    if (IsDestroyLastWhenChange) children.front()->DestroyNow();
}

}  // namespace Kestrane::Script::Skin
