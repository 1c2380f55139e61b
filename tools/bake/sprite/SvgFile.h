#pragma once

#include <string>
#include <vector>

#include "bake/Node.h"

namespace Bake {

/// One sprite of an SVG file, as a document that stands alone.
struct Drawing {
    std::string name;
    std::string svg;
    /// Of its `<svg>` element, over those of a sheet's root. Each is a text.
    Node attributes;
};

/// The file's one drawing, or those of a sheet.
std::vector<Drawing> SplitSvg(const std::string& text, const std::string& path);

}  // namespace Bake
