#pragma once

#include "engine/scene/Component.h"

namespace Kestrane::Script::Game {

/// The base of components whose root may outlive its scene under "IndestructibleRoot". When a later scene brings a
/// second root of the same name, one of the two is dropped.
///
/// Settings: `isIndestructible` (false), `isLogSetRootDontDestroyOnLoadError` (true), `isReplaceWhenDuplicate` (false).
/// A subclass that overrides Configure or OnCreate calls this class's.
class ManagedCanBeDontDestroy : public Engine::Component {
public:
    bool isIndestructible = false;
    bool isLogSetRootDontDestroyOnLoadError = true;
    bool isReplaceWhenDuplicate = false;

protected:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    /// False when this object is a duplicate, and on its way out.
    virtual bool StartAwake();
    /// The creation hook of an object that stays.
    virtual bool InnerAwake() { return true; }
};

}  // namespace Kestrane::Script::Game
