/*
 * Measures a layout or text, on this object or another, and sizes its own rectangle to it, one
 * axis at a time. A layout is preferred when the source has both.
 */
#include "engine/ui/ContentFitter.h"

#include "engine/assets/Properties.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"

namespace Engine {

void ContentFitter::Configure(const Properties& settings) {
    settings.ReadEnum("fit", _fit, {"width", "height", "both"});
    settings.Read("source", _source);
    settings.Read("padding", _padding);
    settings.Read("min", _min);
    settings.Read("max", _max);
}

void ContentFitter::Arrange() {
    // The width comes first, since the height of wrapped text depends on it.
    if (_fit != Fit::Height) FitAxis(0);
    if (_fit != Fit::Width) FitAxis(1);
}

void ContentFitter::FitAxis(int axis) {
    const SceneObject& source = _source ? *_source : Object();
    auto* line = source.As<LinearLayout>();
    float wanted = 0;
    if (line != nullptr) {
        wanted = line->PreferredSize()[axis];
    } else if (const auto* text = source.As<Text>()) {
        wanted = axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    } else {
        // With nothing to measure, the size stays as it is.
        return;
    }

    RectTransform& rect = RectTransform::Of(Object());
    Vec2 size = rect.Size();
    // Padding counts towards the limits: a wanted 120 with a padding of 20 and a maximum of 130
    // gives 130.
    size[axis] = glm::clamp(wanted + _padding[axis], _min[axis], _max[axis]);
    if (size == rect.Size()) return;
    rect.SetSize(size);
    // Reached only after a real change of size, so that the line is laid out for the new one.
    if (line != nullptr) line->Arrange();
}

}  // namespace Engine
