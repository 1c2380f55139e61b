#pragma once

#include "shell/ui/UISpriteAnim.h"

/// The frames of the pointing hand, from raised to let go. None when their archive is missing.
UISpriteAnim::Sprites LoadHandFrames();
