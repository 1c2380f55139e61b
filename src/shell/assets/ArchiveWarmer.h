#pragma once

#include <string>

#include "engine/scene/Sequence.h"

/// Loads the sounds of an archive ahead of the scene that uses them, such as the city's, and the meshes of one that the
/// scene uses all of, such as the theme's.
///
/// A scene full of new assets would spend its first frame decoding its sounds and meshes. Warmed while the loading
/// curtain closes or the splash shows, a few a frame, they are ready when the scene comes. All are kept until
/// `Release`. Pictures are left to the screen, which unpacks those it shows side by side when first drawn: unpacking
/// all of an archive's pictures ahead would hold far more memory than the scene needs.
namespace ArchiveWarmer {

enum class Meshes { Skipped, Loaded };

/// Opens the shipped archive and loads its assets over the next frames.
Engine::Sequence Warm(std::string archiveName, Meshes meshes = Meshes::Skipped);
/// Loads at once whatever is left.
void Finish();
/// Lets go of what the scene does not use, after a while in which all has been unpacked.
Engine::Sequence ReleaseSoon();
void Release();

}  // namespace ArchiveWarmer
