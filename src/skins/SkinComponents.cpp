/*
 * Ties the skin components to the names that templates use for them. Registration has to come
 * before a template that names one of them is instantiated, and renaming a string here means
 * changing those templates too.
 */
#include "skins/SkinComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "skins/SkinManager.h"
#include "skins/debug/DebugPanel.h"
#include "skins/debug/SuperTest.h"
#include "skins/shop/SkinCell.h"
#include "skins/shop/SkinPanel.h"
#include "skins/shop/UnlockSkinPanel.h"

using Engine::ComponentTypes::Register;

void RegisterSkinComponents() {
    Register<SkinManager>("SkinManager");
    Register<SkinPanel>("SkinPanel");
    Register<CarSkinCell>("CarSkinCell");
    Register<ExhaustSkinCell>("ExhaustSkinCell");
    Register<ThemeSkinCell>("ThemeSkinCell");
    Register<UnlockSkinPanel>("UnlockSkinPanel");
    Register<Kestrane::Script::Game::DebugPanel>("DebugPanel");
    Register<SuperTest>("SuperTest").Method("ShowWin", &SuperTest::ShowWin);
}
