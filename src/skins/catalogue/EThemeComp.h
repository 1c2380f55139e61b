#pragma once

#include "framework/enums/EnumType.h"

/// The parts of a theme. `Templates` and `Colors` name the two folders of its archive, and the members after each name
/// the assets in it.
enum class EThemeComp : int32_t {
    BeforeStart = -1,
    Templates,
    SceneTop,
    SceneBottom,
    SceneLeft,
    SceneRight,
    SceneBossTop,
    Exit,
    Wall,
    UIParticle,
    LightMain,
    TemplatesEnd,
    Colors,
    CameraBgColor,
    AroundGroundColor,
    ParkingGroundColor,
    ParkingLineColor,
    ColorsEnd,
    End
};
DESCRIBE_ENUM(EThemeComp, BeforeStart, Templates, SceneTop, SceneBottom, SceneLeft, SceneRight, SceneBossTop, Exit,
              Wall, UIParticle, LightMain, TemplatesEnd, Colors, CameraBgColor, AroundGroundColor, ParkingGroundColor,
              ParkingLineColor, ColorsEnd, End)
