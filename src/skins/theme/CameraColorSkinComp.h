#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "skins/theme/TypedSkinComp.h"

namespace Kestrane::Script::Skin {

/// Gives the main camera's background the colour of a part's material.
class CameraColorSkinComp final : public TypedSkinComp<Engine::Material> {
public:
    using TypedSkinComp::TypedSkinComp;

    const Engine::Ref<Engine::Camera> MainCamera = Engine::Camera::Main();

    void ResetSkinComp() override {}

private:
    void Apply(const Engine::Material* resource) override {
        if (resource != nullptr) MainCamera->SetBackgroundColor(resource->color);
    }
};

}  // namespace Kestrane::Script::Skin
