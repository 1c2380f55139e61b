#pragma once

#include <limits>

#include "engine/ui/Layout.h"

namespace Engine {

/// Sizes its rectangle, about its pivot, to a Text or a LinearLayout.
///
/// Settings: `fit` (width, height, both; both by default), `source` (the path of the object with the text or layout;
/// its own by default), `padding` ([x, y] added in all), `min`, `max` (sizes; at `max` a text wraps or shrinks).
class ContentFitter final : public Layout {
public:
    enum class Fit { Width, Height, Both };

private:
    void Configure(const Properties& settings) override;
    void Arrange() override;

    void FitAxis(int axis);

    Fit _fit = Fit::Both;
    Ref<SceneObject> _source;
    Vec2 _padding{0};
    Vec2 _min{0};
    Vec2 _max{std::numeric_limits<float>::max()};
};

}  // namespace Engine
