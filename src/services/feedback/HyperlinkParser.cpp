/*
 * Turns the tap's position into the link beneath it, and ignores taps beside links and addresses
 * that aren't for the web.
 */
#include "services/feedback/HyperlinkParser.h"

#include "engine/device/OpenUrl.h"
#include "engine/net/Http.h"
#include "engine/ui/Text.h"

using namespace Engine;

void HyperlinkParser::OnPointerClick(const PointerEvent& event) {
    const std::optional<std::string> link = Require<Text>()->LinkAt(event.position);
    if (link && Http::IsWebAddress(*link)) OpenUrl(*link);
}
