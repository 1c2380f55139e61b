#pragma once

#include "engine/assets/Archive.h"
#include "engine/scene/Sequence.h"

/// Unpacks the pictures of an archive ahead of the scene that shows them.
///
/// A picture is unpacked when it is first drawn, so a scene full of new ones, such as the city, would spend its first
/// frame waiting for them. Warmed behind the loading curtain, they are unpacked on other threads while the curtain is
/// still closed. Each is unpacked in the lesser detail: the screen asks for more where it shows a picture at full size.
namespace PictureWarmer {

/// Starts to unpack every picture of the archive, and keeps them all until `Release`.
void Warm(Engine::Archive& archive);
/// Lets go of those that the scene does not show, after a while in which all have been unpacked.
Engine::Sequence ReleaseSoon();
void Release();

}  // namespace PictureWarmer
