#pragma once

/// The one switch for the developers' panels, which are in their scenes in every build.
namespace DebugTools {

/// Read by each scene as it is loaded.
inline bool s_areShown = false;

}  // namespace DebugTools
