/*
 * Splits markup into plain text and a list of spans that say how each stretch looks. A known tag
 * starts a new span as a copy of the last one with one attribute changed, so the others carry on;
 * there is no stack of open tags.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>

namespace Engine {

namespace {

std::string_view Unquoted(std::string_view value) {
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// False for a tag that is none of ours.
bool Apply(std::string_view tag, RichText::Span& span) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals != std::string_view::npos ? Unquoted(tag.substr(equals + 1)) : "";
    if (name == "link") {
        span.link = value;
    } else if (name == "/link") {
        span.link.reset();
    } else if (name == "color" || name == "/color") {
        span.color = Color::Parse(value);
    } else if (name == "u" || name == "/u") {
        span.isUnderlined = name == "u";
    } else {
        return false;
    }
    return true;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText rich;
    for (size_t offset = 0; offset < markup.size(); ++offset) {
        const size_t close = markup[offset] == '<' ? markup.find('>', offset) : std::string_view::npos;
        if (close != std::string_view::npos) {
            // For "a<u>b</u>" the text becomes "ab" and the spans begin at 0, 1 and 2. If the tag
            // is unknown, this copy is dropped and the "<" is kept as text.
            Span span = rich.spans.back();
            span.begin = rich.text.size();
            if (Apply(markup.substr(offset + 1, close - offset - 1), span)) {
                rich.spans.push_back(std::move(span));
                // The loop's own step then moves past the ">".
                offset = close;
                continue;
            }
        }
        rich.text += markup[offset];
    }
    return rich;
}

const RichText::Span& RichText::SpanAt(size_t offset) const {
    // The first span begins at 0, so there is always one to step back to. Of several spans with
    // the same beginning, the last one wins.
    return *std::prev(std::ranges::upper_bound(spans, offset, {}, &Span::begin));
}

}  // namespace Engine
