#pragma once

namespace Engine {

/// Makes the components of this folder known to templates, and `spriteColor` and `materialColor` to clips.
void RegisterRenderComponents();

}  // namespace Engine
