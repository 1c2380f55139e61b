/*
 * Adds or removes a canvas and a raycaster on the object itself, following the setting at the
 * start and the public calls after that. The parent canvas is looked up first and remembered,
 * because its raycaster settings, and by default its sorting, are copied to the new pair.
 */
#include "framework/ui/SetSingleCanvas.h"

#include "engine/assets/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

using namespace Engine;

namespace Kestrane::Editor::UI::Utils {

void SetSingleCanvas::Configure(const Properties& settings) {
    settings.Read("IsDebugging", IsDebugging);
    settings.Read("IsSingleCanvas", IsSingleCanvas);
    settings.Read("IsSetSeperateSorting", IsSetSeperateSorting);
    settings.Read("SortingLayerName", SortingLayerName);
    settings.Read("SortingOrder", SortingOrder);
}

void SetSingleCanvas::OnStart() {
    FindParentCanvas();
    if (IsSingleCanvas) {
        AddSingleCanvas();
    } else {
        RemoveSingleCanvas();
    }
}

void SetSingleCanvas::FindParentCanvas() {
    if (_parentCanvas) return;
    _parentCanvas = Object().GetInParent<Canvas>();
    if (_parentCanvas) _parentRayCaster = _parentCanvas->Get<GraphicRaycaster>();
}

void SetSingleCanvas::AddSingleCanvas() {
    IsSingleCanvas = true;
    // A repeated call changes nothing while the canvas exists, so sorting fields altered since
    // then are not applied.
    if (_canvas) return;
    FindParentCanvas();
    // A canvas or raycaster that is already on the object is taken over, and RemoveSingleCanvas
    // will destroy it like an added one.
    _canvas = GetOrAdd<Canvas>();
    _raycaster = GetOrAdd<GraphicRaycaster>();
    _canvas->SetOverrideSorting(true);
    if (_parentRayCaster) {
        _raycaster->SetIgnoreReversedGraphics(_parentRayCaster->IgnoreReversedGraphics());
        _raycaster->SetBlockingMask(_parentRayCaster->BlockingMask());
        _raycaster->SetBlockingObjects(_parentRayCaster->BlockingObjects());
    }
    // The sorting is copied once here; later changes to the parent's sorting are not followed.
    _canvas->SetSortingLayerName(IsSetSeperateSorting ? SortingLayerName : _parentCanvas->SortingLayerName());
    _canvas->SetSortingOrder(IsSetSeperateSorting ? SortingOrder : _parentCanvas->SortingOrder());
}

void SetSingleCanvas::RemoveSingleCanvas() {
    IsSingleCanvas = false;
    // The flag is cleared in any case, but the pair is removed only when a parent canvas was
    // found.
    if (!_canvas || !_parentCanvas) return;
    // At once, so that adding again in this frame does not pick up the two that are about to go.
    _raycaster->DestroyNow();
    _canvas->DestroyNow();
}

}  // namespace Kestrane::Editor::UI::Utils
