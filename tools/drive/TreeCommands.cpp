/*
 * Answers script commands about the interface: Tree lists its objects with their rectangles, texts
 * and readiness for input, and Open puts a template from the common archive on the current canvas.
 * Both take the rest of the line as one name, so a name may contain spaces.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "drive/Frames.h"
#include "drive/ObjectPaths.h"
#include "engine/assets/Archive.h"
#include "engine/device/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "shell/scenes/SceneUtils.h"

namespace Drive::Commands {
namespace {

using namespace Engine;

Answer Describe(const PlacedObject& placed) {
    const Rect& rect = placed.screenRect;
    // The engine's y runs up and the answer's runs down, so the top edge is the screen's height
    // less YMax: on a screen 1000 high, a rect at y 100 with height 50 is reported at 850.
    Answer entry = {{"path", FullPath(*placed.object)},
                    {"rect",
                     {std::lround(rect.x), std::lround(Screen::Size().y - rect.YMax()), std::lround(rect.width),
                      std::lround(rect.height)}}};
    if (const Ref<Text> text = placed.object->Get<Text>()) {
        entry["text"] = text->GetText();
        entry["overflows"] = text->Overflows();
        entry["missing_glyphs"] = text->MissingGlyphs();
    }
    if (const Ref<Control> control = placed.object->Get<Control>()) entry["interactable"] = control->AcceptsInput();
    return entry;
}

}  // namespace

void Tree(Arguments& arguments, Answer& answer) {
    // Without an argument the root stays null and the whole interface is listed; a tail that
    // matches nothing throws here.
    const Ref<SceneObject> root = arguments.IsEmpty() ? nullptr : FindOnScreen(arguments.Rest()).object;
    Answer& objects = answer["objects"] = Answer::array();
    for (const PlacedObject& placed : ListInterfaceObjects()) {
        if (!root || IsWithin(placed.object, root)) objects.push_back(Describe(placed));
    }
}

void Open(Arguments& arguments, Answer& /*answer*/) {
    const std::string name = arguments.Rest();
    const std::shared_ptr<Archive> common = Archive::OpenShipped("common");
    const std::shared_ptr<Template> popup = common ? common->Load<Template>(name) : nullptr;
    if (!popup) throw std::runtime_error("there is no template " + name);
    popup->Instantiate(Utils::GetCurrentUiCanvas());
    // Runs a frame before the command ends, so the next command meets the popup after an update.
    RunFrame();
}

}  // namespace Drive::Commands
