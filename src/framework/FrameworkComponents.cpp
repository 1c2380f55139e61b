/*
 * Enters the framework's component types in the engine's registry, each under a string equal to
 * its class name. For some, chained Method calls also tie a string to a member function.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/bases/UIAdaptedCanvas.h"
#include "framework/play/FadeTweenAnimation.h"
#include "framework/play/MonoPlayExecutor.h"
#include "framework/play/PlayExecutorGlobalUpdater.h"
#include "framework/tuning/LabelInput.h"
#include "framework/tuning/SceneObjectInEditor.h"
#include "framework/tuning/ShowFps.h"
#include "framework/tuning/SyncCameraViewSize.h"
#include "framework/tuning/SyncTransform.h"
#include "framework/ui/Countdowns.h"
#include "framework/ui/SetSingleCanvas.h"

using Engine::ComponentTypes::Register;
using Kestrane::Editor::UI::Utils::SetSingleCanvas;
using namespace Kestrane::Script::Game;
using namespace Kestrane::Script::Utils::Gizmo;

void RegisterFrameworkComponents() {
    // Registered in its own right besides serving as a base class, so an object can be made to
    // outlive its scene without any further behaviour.
    Register<ManagedCanBeDontDestroy>("ManagedCanBeDontDestroy");
    Register<UIAdaptedCanvas>("UIAdaptedCanvas");
    Register<SetSingleCanvas>("SetSingleCanvas");
    Register<ProgressCountdown>("ProgressCountdown");
    Register<TextCountdown>("TextCountdown");

    Register<PlayExecutorGlobalUpdater>("PlayExecutorGlobalUpdater");
    // The strings do not follow the C++ names by themselves. Renaming a class or method here
    // leaves its string as it was, and changing the string breaks whatever still asks for the old
    // one.
    Register<MonoPlayExecutor>("MonoPlayExecutor")
        .Method("SetPlayCompleteOnce", &MonoPlayExecutor::SetPlayCompleteOnce);
    Register<FadeTweenAnimation>("FadeTweenAnimation")
        .Method("StartTween", &FadeTweenAnimation::StartTween)
        .Method("ResetToOrgValue", &FadeTweenAnimation::ResetToOrgValue);

    Register<LabelInput>("LabelInput");
    Register<ShowFps>("ShowFps");
    Register<SceneObjectInEditor>("SceneObjectInEditor");
    Register<SyncCameraViewSize>("SyncCameraViewSize").Method("DoSync", &SyncCameraViewSize::DoSync);
    Register<SyncTransform>("SyncTransform").Method("DoSync", &SyncTransform::DoSync);
}
