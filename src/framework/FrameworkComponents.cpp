#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/bases/UIAdaptedCanvas.h"

using Engine::ComponentTypes::Register;
using namespace Kestrane::Script::Game;

void RegisterFrameworkComponents() {
    Register<ManagedCanBeDontDestroy>("ManagedCanBeDontDestroy");
    Register<UIAdaptedCanvas>("UIAdaptedCanvas");
}
