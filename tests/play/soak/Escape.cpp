/*
 * Looks at the screen again and again until a level is at rest, tapping one way out per look while
 * no level takes swipes. Once a level does take swipes it just waits, for cars to settle and
 * covers to go. After the last look it throws, with a list of what that look found.
 */
#include "play/soak/Escape.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "drive/Fingers.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "drive/ObjectPaths.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "play/soak/Controls.h"
#include "play/soak/Dice.h"

namespace {

using Controls::Target;

constexpr int MAX_LOOKS = 240;
constexpr double SECONDS_BETWEEN_LOOKS = 0.4;
/// The better ones first. The city's tutorial lets nobody go who has not built.
constexpr std::array WAYS_OUT{"CloseBtn", "ContinueBtn", "ClaimBtn", "AcceptBtn", "OkBtn",     "CancelBtn",
                              "BackBtn",  "ReplayBtn",   "GoOutBtn", "ExitBtn",   "UpgradeBtn"};
/// In case the usual way out leads in a circle.
constexpr int LOOKS_PER_WHIM = 8;

bool TakesSwipe(Engine::Ref<CarController> car) {
    return car->IsMovable() &&
           !Engine::IsPointerOverInterface(Engine::Camera::Main()->WorldToScreenPoint(Drive::RoofOf(*car)));
}

bool IsAtRest(const std::vector<Target>& targets) {
    const GameController& level = Drive::CurrentLevel();
    // An empty lot would pass the test of the cars, so the buttons or the tutorial's bubble must
    // be there as well.
    const bool hasButtons = std::ranges::any_of(targets, [](const Target& it) { return it.Is("SettingBtn"); });
    // The tutorial's speech bubble takes the place of the buttons.
    return std::ranges::all_of(level.GetCars(), TakesSwipe) && (hasButtons || Drive::IsPresent("Assistant"));
}

Target ChooseWayOut(const std::vector<Target>& targets, Dice& dice) {
    for (const char* name : WAYS_OUT) {
        const auto found = std::ranges::find_if(targets, [name](const Target& target) { return target.Is(name); });
        // Each button found is passed over one time in eight, and the search goes on with the next
        // name. If none is taken, any target may be picked, so the list must not be empty.
        if (found != targets.end() && !dice.OneIn(LOOKS_PER_WHIM)) return *found;
    }
    return dice.Pick(targets);
}

}  // namespace

void EscapeToLevel(Dice& dice) {
    std::vector<Target> targets;
    // 240 looks at 0.4 seconds each allow about 96 seconds of play.
    for (int look = 0; look < MAX_LOOKS; ++look) {
        targets = Controls::Reachable();
        std::erase_if(targets, [](const Target& target) { return !target.isVisible || target.Is("QuitBtn"); });
        if (Drive::TakesSwipes()) {
            if (IsAtRest(targets)) return;
        } else if (!targets.empty()) {
            Drive::Tap(ChooseWayOut(targets, dice).point);
        }
        Drive::RunSeconds(SECONDS_BETWEEN_LOOKS);
    }
    std::string complaint = Drive::TakesSwipes() ? "the level never comes to rest" : "there is no way back to a level";
    for (const Target& target : targets) {
        complaint += "\n  within reach: " + target.path;
    }
    throw std::runtime_error(complaint);
}
