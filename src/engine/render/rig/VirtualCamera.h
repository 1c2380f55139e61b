#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A viewpoint that the main camera takes late in each frame, within the bounds of a Confiner beside it.
/// List it after the components that move it, so that it sees their work of the same frame.
///
/// Settings: the fields of Lens.
class VirtualCamera final : public Component {
public:
    struct Lens {
        bool orthographic = false;
        /// Half the height of an orthographic view.
        float orthographicSize = 5;
        /// Vertical, in degrees.
        float fieldOfView = 60;
    };

    Lens& GetLens() { return _lens; }

private:
    void Configure(const Properties& settings) override;
    void OnLateUpdate() override;

    Lens _lens;
};

}  // namespace Engine
