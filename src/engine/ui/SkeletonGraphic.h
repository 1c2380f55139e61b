#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class Skeleton;

/// Plays a Skeleton on a canvas, with the figure's origin at the object's pivot. It takes no touches.
///
/// Settings: `skeleton`, and `frozen` (false) to hold its first frame until it is let go.
class SkeletonGraphic final : public Graphic {
public:
    SkeletonGraphic() { SetRaycastTarget(false); }

    bool IsFrozen() const { return _isFrozen; }
    void SetFrozen(bool isFrozen) { _isFrozen = isFrozen; }

    void Paint(Painter& painter) override;

private:
    void Configure(const Properties& settings) override;
    void OnUpdate() override;

    std::shared_ptr<const Skeleton> _skeleton;
    bool _isFrozen = false;
    float _time = 0;
};

}  // namespace Engine
