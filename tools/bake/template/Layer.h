#pragma once

#include <string>
#include <vector>

#include "bake/Source.h"

namespace Bake {

/// One description of an object. An object is a stack of them: the widgets it includes at the bottom, and over those
/// whatever each of its includers says about it.
struct Layer {
    Node keys;
    std::vector<std::string> includers;  ///< The widgets and templates that led here, outermost first.
};

using Layers = std::vector<Layer>;

inline constexpr std::string_view TEMPLATE_SOURCE = ".template.yaml";
inline constexpr std::string_view WIDGET_SOURCE = ".widget.yaml";

/// A widget's or template's keys with its parameters filled in. Their values are taken out of the layers above it.
Node Instantiate(const Node& definition, Layers& above);

/// Puts what the layers include beneath them, until no `include` is left.
void ResolveIncludes(Layers& layers, Source& source);

}  // namespace Bake
