/*
 * Carries out one errand by touch, drawn at random, after going back to a level. The errands open
 * their screen with Controls::TryTap and give up quietly if that button cannot be tapped. From
 * there they tap controls found by a part of their path.
 */
#include "play/soak/Spender.h"

#include <array>

#include "drive/Fingers.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "drive/ObjectPaths.h"
#include "game/board/GameController.h"
#include "play/soak/Controls.h"
#include "play/soak/Dice.h"
#include "play/soak/Escape.h"
#include "replay/Replay.h"

namespace {

constexpr double SECONDS_PER_STEP = 0.7;
constexpr int STEPS_IN_THE_CITY = 12;

/// Taps one of the controls that have this in their path, and lets it take effect.
void TapAny(std::string_view pathPart, Dice& dice) {
    std::vector<Controls::Target> targets = Controls::Reachable();
    std::erase_if(targets, [&](const auto& target) { return target.path.find(pathPart) == std::string::npos; });
    // Without a match nothing is tapped, but the time below passes all the same.
    if (!targets.empty()) Drive::Tap(dice.Pick(targets).point);
    Drive::RunSeconds(SECONDS_PER_STEP);
}

// Takes the dice just to have the same type as BuySkin and Build, which RunErrand needs to put
// them in one array.
void Win(Dice& /*dice*/) {
    // The solver needs the level as it begins.
    const Engine::Ref<GameController> old = GameController::Current();
    if (!Controls::TryTap("RestartBtn")) return;
    // The old Ref turns null once the restart has destroyed its level. Testing it first keeps the
    // old level's Data from passing for the new one's.
    Drive::RunUntil([&] { return !old && GameController::Current()->Data; }, Drive::USUAL_PATIENCE_SECONDS, "a replay");
    Replay::WinCurrentLevel();
}

void BuySkin(Dice& dice) {
    if (!Controls::TryTap("SkinBtn")) return;
    Drive::RunSeconds(SECONDS_PER_STEP);
    TapAny(dice.Pick(std::array{"CarBtn", "ExhaustBtn"}), dice);
    TapAny("SkinCell", dice);
}

void Build(Dice& dice) {
    if (!Controls::TryTap("BuildBtn")) return;
    Drive::RunUntil([] { return Drive::IsPresent("Building"); }, Drive::USUAL_PATIENCE_SECONDS, "the city");
    for (int step = 0; step < STEPS_IN_THE_CITY; ++step) {
        // Upgrades if a building is already open, and otherwise opens one. The 12 steps take at
        // least 8.4 seconds of game time.
        TapAny(Drive::IsPresent("UpgradeBtn") ? "UpgradeBtn" : "/Building", dice);
    }
}

}  // namespace

void RunErrand(Dice& dice) {
    EscapeToLevel(dice);
    dice.Pick(std::array{Win, BuySkin, Build})(dice);
}
