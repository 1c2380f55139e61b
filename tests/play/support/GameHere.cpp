/*
 * Has each holder of process-wide game state drop what it keeps; Scenario::Close and MonkeyTest
 * call it once their driver has been destroyed.
 */
#include "play/support/GameHere.h"

#include "adsdk/WexAdHandler.h"
#include "game/board/GameData.h"
#include "skins/catalogue/SkinCatalogue.h"
#include "skins/materials/MaterialExCacheMgr.h"
#include "skins/materials/S_MaterialPropertyColorSetter.h"

void ForgetTheGameHere() {
    using namespace Kestrane::Script::Utils;
    WexSdk::Scripts::WexAdHandler::Reset();
    GameData::ClearCurrent();
    SkinCatalogue::S_Destroy();
    MaterialExCacheMgr::Ins().ClearCachedMaterial(/*isForce=*/true);
    S_MaterialPropertyColorSetter::S_Destroy();
}
