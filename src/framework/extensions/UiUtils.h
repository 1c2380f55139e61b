#pragma once

/// The margins that popups keep from the screen's edges, in pixels.
namespace UiUtils {

/// The unsafe band at the top.
float GetNotchHeight();
/// The unsafe band at the bottom, and above it the room for the banner.
float GetSafeBottom();

}  // namespace UiUtils
