#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
}  // namespace Engine

namespace Kestrane::Editor::UI::Utils {

/// Gives an interface object a canvas of its own, on request, so that it is sorted by itself. It must lie under one.
///
/// Its settings are its public fields.
class SetSingleCanvas : public Engine::Component {
public:
    void AddSingleCanvas();
    void RemoveSingleCanvas();
    /// None while it has no canvas of its own.
    Engine::Ref<Engine::Canvas> CanvasIns() const { return _canvas; }

    bool IsDebugging = false;
    /// The state that it takes when it starts.
    bool IsSingleCanvas = true;
    /// Whether the two fields below count, rather than the sorting of the canvas above.
    bool IsSetSeperateSorting = false;
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override { FindParentCanvas(); }
    void OnStart() override;
    void FindParentCanvas();

    Engine::Ref<Engine::Canvas> _parentCanvas;
    Engine::Ref<Engine::GraphicRaycaster> _parentRayCaster;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GraphicRaycaster> _raycaster;
};

}  // namespace Kestrane::Editor::UI::Utils
