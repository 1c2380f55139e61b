#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

/// A text without its tags, and what they said about each stretch of it.
struct RichText {
    struct Span {
        size_t begin = 0;  ///< It reaches to the next one.
        std::optional<Color> color;
        std::optional<std::string> link;
        bool isUnderlined = false;
    };

    std::string text;
    std::vector<Span> spans{1};

    /// Reads <link=URL>, <color=#RRGGBB> and <u>, whose values may be quoted. Anything else stays as text.
    static RichText Parse(std::string_view markup);

    const Span& SpanAt(size_t offset) const;
};

}  // namespace Engine
