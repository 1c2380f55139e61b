#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "shell/assets/AssetUtils.h"

/// A developer's hook in the puzzle scene, for a button or a message to call.
class SuperTest : public Engine::Component {
public:
    /// Opens the template "CheatToolPanel" on the debug panel.
    void ShowWin() { Utils::InstantiateFromCommonAb("CheatToolPanel", Engine::Scene::Find("GameCanvas/DebugPanel")); }
};
