#pragma once

#include "engine/scene/Template.h"
#include "skins/theme/TypedSkinComp.h"

namespace Kestrane::Script::Skin {

/// Shows a part as a copy of its template, which is the holder's only child.
class TemplateSkinComp final : public TypedSkinComp<Engine::Template> {
public:
    TemplateSkinComp(Engine::Ref<Engine::SceneObject> holder, bool isDestroyLastWhenChange)
        : TypedSkinComp(holder), IsDestroyLastWhenChange(isDestroyLastWhenChange) {}

    /// Whether a replaced copy is destroyed, or only taken off the holder and hidden.
    const bool IsDestroyLastWhenChange;
    /// For a skin that does not have this part.
    std::shared_ptr<const Engine::Template> DefaultSkinTemplate;

    /// Destroys the copy.
    void ResetSkinComp() override;

private:
    void Apply(const Engine::Template* resource) override;
    void EmptyHolder() const;
};

}  // namespace Kestrane::Script::Skin
