#pragma once

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "skins/theme/SkinComp.h"

namespace Kestrane::Script::Skin {

/// A part's component that takes assets of one type, and logs any other.
template <class TRes>
class TypedSkinComp : public SkinComp {
public:
    using SkinComp::ChangeSkin;
    using SkinComp::SkinComp;

    void ChangeSkin(const Resource& resource) final {
        const auto* typed = dynamic_cast<const TRes*>(resource.get());
        if (resource && typed == nullptr) {
            Engine::Log::Error("{} {} type not fit type {}", GetDebugStr(), resource->Name(),
                               Engine::TypeName(typeid(TRes)));
            return;
        }
        if (IsLogChangeSkinMsg) {
            InnerLogChangeSkinMsgGeneral(typed);
            InnerLogChangeSkinMsgSp(typed);
        }
        if (!resource && !IsResCanBeNull) Engine::Log::Error("{} change skin res null", GetDebugStr());
        Apply(typed);
    }

private:
    virtual void InnerLogChangeSkinMsgSp(const TRes* /*resource*/) const {}
    /// Null stands for a skin that does not have this part.
    virtual void Apply(const TRes* resource) = 0;
};

}  // namespace Kestrane::Script::Skin
