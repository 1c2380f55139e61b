#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The base of the components that size or place rectangles. They catch up by themselves at the end of each frame.
class Layout : public Component {
public:
    /// Brings the layouts on and below an object up to date at once.
    static void RebuildNow(SceneObject& root);
    /// For the frame loop.
    static void RebuildAll();

protected:
    /// Runs the layouts on this one object.
    static void Settle(SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Called every frame, so it must be cheap when nothing has changed.
    virtual void Arrange() = 0;
};

}  // namespace Engine
