#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// What `kestrane-bake preview` is asked to show.
struct PreviewOptions {
    /// Each "ARCHIVE:NAME" or a library part's name, or several joined by "+" to be shown as one.
    std::vector<std::string> models;
    std::vector<std::string> views{"game", "front", "back", "side"};  ///< Names, or "YAW/PITCH".
    std::vector<std::string> colors;                                  ///< Each "SLOT=#RRGGBB".
    int size = 400;                                                   ///< Of one view, in pixels.
    std::filesystem::path output = "preview.png";
};

/// Writes a sheet with a row of views for each model, and gives a line of figures for each.
std::string Preview(const std::filesystem::path& contentFolder, const PreviewOptions& options);

}  // namespace Bake
