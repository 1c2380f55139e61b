/*
 * Ties the names used in data to component types and to setters that clips can drive. A name
 * registered here is what that data refers to, so renaming one breaks the data that uses it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {

void RegisterRenderComponents() {
    ComponentTypes::Register<Camera>("Camera");
    ComponentTypes::Register<Light>("Light");
    ComponentTypes::Register<MeshFilter>("MeshFilter");
    ComponentTypes::Register<MeshRenderer>("MeshRenderer");
    ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
    ComponentTypes::Register<ParticleSystem>("ParticleSystem")
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);

    AnimatedProperty::Register("spriteColor", [](SceneObject& object, Vec4 value) {
        object.Require<SpriteRenderer>()->SetColor(Color::FromVec4(value));
    });
    AnimatedProperty::Register("materialColor", [](SceneObject& object, Vec4 value) {
        // Goes through OwnMaterial so that the clip tints this object alone and not the others
        // that share its material. Any Renderer will do, a SpriteRenderer included.
        object.Require<Renderer>()->OwnMaterial().color = Color::FromVec4(value);
    });
}

}  // namespace Engine
