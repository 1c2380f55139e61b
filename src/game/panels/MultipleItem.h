#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

/// One cell of the roller: a multiplier, greyed out unless the cursor is on it. Its children are "Text" and "Grey".
///
/// Settings: `MultipleCount`.
class MultipleItem : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Rect() const { return _rectTransform; }
    void LightUp();
    void LightDown();
    /// Whether a point of its parent's space lies well between its sides.
    bool IsContainOnHorizontal(Engine::Vec3 pos) const;

    int MultipleCount = 0;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;

    Engine::Ref<Engine::Text> _mutipleText;
    Engine::Ref<Engine::SceneObject> _greyMask;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    float _left = 0;
    float _right = 0;
};
