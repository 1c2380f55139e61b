#include "engine/scene/World.h"

#include "engine/core/Guarded.h"

namespace Engine {
namespace {

/// Visits a list that may grow meanwhile, and leaves it empty.
template <class T, class Visit>
void Consume(std::vector<Ref<T>>& list, Visit visit) {
    for (size_t index = 0; index < list.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (T* item = list[index].Get()) visit(*item);
    }
    list.clear();
}

}  // namespace

World::World() : _top(new SceneObject("")), _shelf(new SceneObject("")) {
    _top->_isActive = true;
}

World& World::Get() {
    static auto* world = new World;  // Never destroyed: hooks must not run after main() has returned.
    return *world;
}

void World::DestroyScene() {
    for (const Ref<SceneObject> root : _top->Children()) {
        if (root && !root->_survivesSceneChanges) root->DestroyNow();
    }
}

void World::DestroyAll() {
    // The scene goes first, because its last hooks still call what outlives scenes.
    DestroyScene();
    while (_top->ChildCount() > 0) {
        _top->ChildAt(_top->ChildCount() - 1).DestroyNow();
    }
}

void World::RunStartHooks() {
    Consume(_unstarted, [this](Component& component) {
        if (!component._isRunning || std::exchange(component._isStarted, true)) return;
        _stepping.emplace_back(component);
        _updating.emplace_back(component);
        _lateUpdating.emplace_back(component);
        Guarded(component, [&] { component.OnStart(); });
    });
}

void World::RunHook(Components& components, Component::FrameHook hook, void (Component::*method)()) {
    // The lists grow only in RunStartHooks, so they can be walked and closed up in one pass.
    auto kept = components.begin();
    for (const Ref<Component> entry : components) {
        Component* component = entry.Get();
        if (component == nullptr) continue;
        if (component->_isRunning) Guarded(*component, [&] { (component->*method)(); });
        if ((component->_unusedHooks & hook) == 0) *kept++ = entry;
    }
    components.erase(kept, components.end());
}

void World::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        Consume(_doomedComponents, [](Component& component) { component.DestroyNow(); });
        Consume(_doomedObjects, [](SceneObject& object) { object.DestroyNow(); });
    }
}

}  // namespace Engine
