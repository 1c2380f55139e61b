#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A component that notes each of its hooks, and lets a test act from inside them.
class Probe : public Engine::Component {
public:
    using Journal = std::vector<std::string>;

    /// Entries read "OBJECT hook".
    static inline Journal journal;

    void Note(const std::string& hook) {
        journal.push_back(Object().Name() + " " + hook);
        if (onHook) onHook(hook);
    }

    std::function<void(const std::string& hook)> onHook;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnContactEnter(Engine::Collider& /*other*/) override { Note("touch"); }
    void OnContactExit(Engine::Collider& /*other*/) override { Note("part"); }
};
