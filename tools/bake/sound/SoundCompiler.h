#pragma once

#include "bake/Compiler.h"

namespace Bake {

inline constexpr std::string_view SOUND_SOURCE = ".sound.yaml";
inline constexpr std::string_view INSTRUMENT_SOURCE = ".instrument.yaml";

/// Synthesises each top-level key as a mono 16-bit WAV file.
Entries CompileSounds(Source& source);

}  // namespace Bake
