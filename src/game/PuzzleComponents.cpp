/*
 * Registers the component classes of the puzzle scene under the names by which templates refer to
 * them. GameCanvas also lists some of its methods by name, so that they can be called through
 * their registered names.
 */
#include "game/PuzzleComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/board/GameCanvas.h"
#include "game/board/GameController.h"
#include "game/cars/ExhaustParticle.h"
#include "game/scenery/ExitGateController.h"
#include "game/scenery/ParkGround.h"
#include "game/scenery/ParkLine.h"
#include "game/scenery/Road.h"
#include "game/scenery/RoadMarkings.h"

void RegisterPuzzleComponents() {
    using Engine::ComponentTypes::Register;

    Register<GameController>("GameController");
    // The names are plain strings, so the compiler does not notice when one falls out of step with
    // what refers to it.
    Register<GameCanvas>("GameCanvas")
        .Method("RotateCameraDirection", &GameCanvas::RotateCameraDirection)
        .Method("ChangeFov", &GameCanvas::ChangeFov)
        .Method("ChangeFoci", &GameCanvas::ChangeFoci)
        .Method("OnEndEdit_Fov", &GameCanvas::OnEndEdit_Fov)
        .Method("OnEndEdit_Foci", &GameCanvas::OnEndEdit_Foci)
        .Method("OnClick_SwitchCameraSetting", &GameCanvas::OnClick_SwitchCameraSetting);
    Register<ExhaustParticle>("ExhaustParticle");
    Register<ExitGateController>("ExitGateController");
    Register<ParkGround>("ParkGround");
    Register<ParkLine>("ParkLine");
    Register<Road>("Road");
    Register<RoadMarkings>("RoadMarkings");
}
