#pragma once

namespace Engine {

class Properties;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    Step,  ///< Holds the start until the very end.
};

/// How far along the way a movement is at a fraction of its time. Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float fraction);
/// Reads an ease as content names it: `linear`, `in-sine`, `out-quad`, `in-out-cubic`, `out-back`, `step` and so on.
Ease ReadEase(const Properties& name);

}  // namespace Engine
