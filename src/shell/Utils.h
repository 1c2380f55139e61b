#pragma once

// The namespace Utils, which these headers fill between them.
#include "shell/assets/AssetUtils.h"
#include "shell/scenes/SceneUtils.h"
#include "shell/ui/GeometryUtils.h"
#include "shell/ui/WidgetUtils.h"
