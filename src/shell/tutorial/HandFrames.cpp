/*
 * Loads all the sprites of the hand animation's archive, or gives an empty list.
 */
#include "shell/tutorial/HandFrames.h"

#include "engine/render/Sprite.h"
#include "shell/assets/AssetBundleHelper.h"

UISpriteAnim::Sprites LoadHandFrames() {
    const auto archive = AssetBundleHelper::Load("animation.tutorial");
    return archive ? archive->LoadAll<Engine::Sprite>() : UISpriteAnim::Sprites();
}
