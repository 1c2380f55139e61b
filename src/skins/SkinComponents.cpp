#include "skins/SkinComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "skins/SkinManager.h"
#include "skins/shop/UnlockSkinPanel.h"

using Engine::ComponentTypes::Register;

void RegisterSkinComponents() {
    Register<SkinManager>("SkinManager");
    Register<UnlockSkinPanel>("UnlockSkinPanel");
}
