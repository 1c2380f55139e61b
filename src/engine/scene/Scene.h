#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A scene that is being read in the background. It replaces the present one only when it is let.
class SceneLoad {
public:
    /// The progress at which a held load stops.
    static constexpr float HELD_PROGRESS = 0.9F;

    /// 0 while it is read, HELD_PROGRESS while it is held, 1 once it is the active scene.
    float Progress() const;
    /// The scene changes at the start of the next frame in which it has been read.
    void AllowActivation() const;

    struct State;
    explicit SceneLoad(std::shared_ptr<State> state) : _state(std::move(state)) {}

private:
    std::shared_ptr<State> _state;
};

/// The active scene: one of the templates of the archive "scenes", and the objects kept from earlier ones.
namespace Scene {

const std::string& ActiveName();
/// Replaces the scene at the start of the next frame. The last load asked for is the one that counts.
void Load(std::string_view name);
SceneLoad LoadInBackground(std::string_view name);
/// Lets the root above this object survive scene changes.
void DontDestroyOnLoad(SceneObject& object);

/// The unseen parent of all roots.
SceneObject& Top();
/// The first active object that bears the path's first name, anywhere, and then the rest of the path below it.
/// With a leading "/" the path starts at the roots.
Ref<SceneObject> Find(std::string_view path);

/// The first T on an active object.
template <class T>
Ref<T> FindComponent() {
    for (const Ref<T> component : Top().GetAllInChildren<T>()) {
        if (component->Object().IsActive()) return component;
    }
    return {};
}

/// Has a method called on the object of that name at the start of the next frame. Safe on any thread.
void PostMessage(std::string objectName, std::string method, std::string argument);

/// For the frame loop: carries out a scene change that is due.
void ChangeIfDue();
/// For the frame loop: destroys every object, those that survive scene changes too.
void Clear();

}  // namespace Scene
}  // namespace Engine
