#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/rig/Shape2D.h"

namespace Engine {

/// Bounds what the virtual camera beside it shows.
///
/// Settings: `mode` (shape, volume), `shape` (the path of a Shape2D), `volume` (that of a Collider), and
/// `confinesScreenEdges` (false) to keep all of an orthographic view within the shape, not only its centre.
class Confiner final : public Component {
public:
    enum class Mode { Shape, Volume };

    Mode GetMode() const { return _mode; }
    Ref<Shape2D> Shape() const { return _shape; }
    Ref<Collider> Volume() const { return _volume; }
    void SetShape(Ref<Shape2D> shape) { _shape = shape; }

    /// Takes note of the width and height that the view spans.
    void FitView(Vec2 viewSize) const;
    /// The nearest place at which the camera may stand.
    Vec3 Confine(Vec3 position) const;

private:
    void Configure(const Properties& settings) override;

    Mode _mode = Mode::Shape;
    Ref<Shape2D> _shape;
    Ref<Collider> _volume;
    bool _confinesScreenEdges = false;
};

}  // namespace Engine
