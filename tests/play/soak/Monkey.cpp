/*
 * Plays at random. Each Act makes a deed drawn by weight, or swipes cars while a level takes
 * swipes. Deeds look for a target through AimAtControl, which falls back to any point on the
 * screen, and reach the game as touches, text events or driver commands. What they do goes through
 * Note into a short diary, which a failing test prints. The choices come from _dice, so the seed
 * settles them as long as the game offers the same controls.
 */
#include "play/soak/Monkey.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Fingers.h"
#include "drive/Frames.h"
#include "drive/Level.h"
#include "drive/ObjectPaths.h"
#include "engine/core/Clock.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "game/board/GameController.h"
#include "game/cars/CarController.h"
#include "play/soak/Controls.h"

using namespace Engine;

namespace {

constexpr size_t DIARY_LINES = 40;
/// The most frames that it lets pass after a deed: none, part of an animation, or all of one.
constexpr std::array PAUSES{0, 3, 15, 40};
// HoldControl takes a quarter of this, so a finger rests for 90 frames at most.
constexpr int LONGEST_LINGER_FRAMES = 360;
constexpr int MOST_STEPS = 4;
constexpr double SECONDS_PER_STEP = 0.7;
constexpr double VIDEO_SECONDS = 5;
constexpr int MOST_SWIPES = 250;
/// Leaves a level time to be won between two visits to its menus.
constexpr int DEEDS_PER_WHIM_IN_A_LEVEL = 3;

constexpr std::array TEXTS{"a", " ", "me@example.com", "Привет, 駐車場 주차", "<b>{0}</u>%s\\\"", "\n", "🚗e\u0301"};

}  // namespace

void Monkey::Act() {
    struct Habit {
        void (Monkey::*deed)();
        int weight;
    };
    // The weights must add up to TOTAL_WEIGHT. If they came to less, a high roll would run past
    // the last habit, and the end iterator would be dereferenced.
    static constexpr std::array HABITS{
        Habit{&Monkey::TapControl, 26}, Habit{&Monkey::FollowThrough, 10}, Habit{&Monkey::TapAnywhere, 8},
        Habit{&Monkey::TapInBurst, 14}, Habit{&Monkey::HoldControl, 5},    Habit{&Monkey::TapWithTwoFingers, 6},
        Habit{&Monkey::SwipeCars, 3},   Habit{&Monkey::Drag, 7},           Habit{&Monkey::Zoom, 4},
        Habit{&Monkey::PressKeys, 2},   Habit{&Monkey::PressBack, 5},      Habit{&Monkey::Minimize, 2},
        Habit{&Monkey::Draw, 5},        Habit{&Monkey::Linger, 3},
    };
    static constexpr int TOTAL_WEIGHT = 100;

    // Does not use up the turn: a swipe or a drawn habit still follows the keys.
    if (Input::IsTakingText()) PressKeys();
    // With 3 deeds per whim, about two turns in three go to the cars and the third falls through
    // to the table. Returning here skips the pause at the end, as SwipeCars runs frames of its
    // own.
    if (Drive::TakesSwipes() && !_dice.OneIn(DEEDS_PER_WHIM_IN_A_LEVEL)) return SwipeCars();
    int roll = _dice.Between(1, TOTAL_WEIGHT);
    // The predicate lowers the roll as it walks the table, so the order of the habits decides
    // which rolls they get. A roll of 40 becomes 14 after TapControl, 4 after FollowThrough and -4
    // at TapAnywhere, which is chosen.
    const auto habit = std::ranges::find_if(HABITS, [&](const Habit& it) { return (roll -= it.weight) <= 0; });
    (this->*habit->deed)();
    RunFrames(_dice.Pick(PAUSES));
}

std::string Monkey::Diary() const {
    return fmt::format("{}", fmt::join(_diary, "\n"));
}

void Monkey::TapControl() {
    Drive::Tap(AimAtControl());
}

/// Taps something, waits for what that brings up, and goes on there: the way to what lies deep or takes patience.
void Monkey::FollowThrough() {
    std::vector<Controls::Target> before;
    for (int step = 0; step < MOST_STEPS; ++step) {
        const std::vector<Controls::Target> now = Controls::Reachable();
        std::vector<Controls::Target> novelties = now;
        // On the first step `before` is empty, so any reachable control counts as new. Later steps
        // keep the controls whose path was absent before the last tap, and the walk ends when
        // there are none.
        std::erase_if(novelties,
                      [&](const auto& it) { return std::ranges::count(before, it.path, &Controls::Target::path); });
        if (novelties.empty()) return;
        const Controls::Target target = _dice.Pick(novelties);
        Note("follows " + target.path);
        Drive::Tap(target.point);
        Drive::RunSeconds(SECONDS_PER_STEP);
        if (Drive::IsPresent("HouseAd")) Drive::RunSeconds(VIDEO_SECONDS);
        // Remembers just the latest step, so a control that went away for a step and came back
        // counts as new again.
        before = now;
    }
}

void Monkey::TapAnywhere() {
    Note("taps anywhere");
    Drive::Tap(AnyPoint());
}

/// Aims first and taps later, so it hits what was there a moment ago, or what has taken its place.
void Monkey::TapInBurst() {
    const std::array points{AimAtControl(), AimAtControl()};
    // AimAtControl notes each control that it picks, so "those" refers to the diary lines just
    // before this one.
    Note("taps those in a burst");
    for (int taps = _dice.Between(2, 6); taps > 0; --taps) {
        Drive::Tap(_dice.Pick(points));
        if (_dice.OneIn(3)) RunFrames(8);
    }
}

void Monkey::TapWithTwoFingers() {
    const std::array points{AimAtControl(), AimAtControl()};
    Note("taps those with two fingers");
    // The outer loop goes over the pushes, so both fingers are down before either is lifted: down
    // 0, down 1, up 0, up 1. RunFrames(1) may run no frame, so two pushes can fall into the same
    // one.
    for (const auto push : {Input::PushFingerDown, Input::PushFingerUp}) {
        for (int finger = 0; finger < std::ssize(points); ++finger) {
            push(finger, points[finger]);
            RunFrames(1);
        }
    }
    // Makes sure that a frame follows the last push, as RunFrames may have run none.
    Drive::RunFrame();
}

/// The screen may change under the finger, and the system may take the touch away.
void Monkey::HoldControl() {
    // Taken once, so the finger is lifted where it went down even if the control has moved or gone
    // by then.
    const Vec2 point = AimAtControl();
    Note("holds that");
    Input::PushFingerDown(0, point);
    RunFrames(LONGEST_LINGER_FRAMES / 4);
    if (_dice.OneIn(4)) PressBack();
    if (_dice.OneIn(4)) {
        Input::PushCancel();
    } else {
        Input::PushFingerUp(0, point);
    }
    Drive::RunFrame();
}

/// Enough blind swipes empty most lots, and run into pedestrians on the way.
void Monkey::SwipeCars() {
    Note("swipes cars");
    // Held as a Ref and tested again before each swipe, because the level can go away while frames
    // run.
    const Ref<GameController> level = GameController::Current();
    const int pause = _dice.Pick(std::array{0, 2, 8});
    // About half of the calls may go up to 250 swipes, and the others stop at 5.
    for (int swipes = _dice.Between(1, _dice.OneIn(2) ? MOST_SWIPES : 5); swipes > 0; --swipes) {
        if (!level || level->GetCars().empty()) break;
        const CarController& car = *_dice.Pick(level->GetCars());
        // Picks among the two directions along the car's own axis, so a swipe never goes across
        // it.
        const std::array ways = OrientationExtensions::IsVertical(car.Data().Orientaion)
                                    ? std::array{Orientation::North, Orientation::South}
                                    : std::array{Orientation::East, Orientation::West};
        Drive::SwipeCar(car, _dice.Pick(ways));
        // The level goes on behind a popup, and may end there.
        if (level && level->NumOfCarsInPark() <= 1 && _dice.OneIn(4)) return FollowThrough();
        RunFrames(pause);
        if (!Drive::TakesSwipes()) break;
    }
    Drive::RunFrame();
}

void Monkey::Drag() {
    const Vec2 from = _dice.OneIn(2) ? AimAtControl() : AnyPoint();
    const Vec2 to = AnyPoint();
    Note("drags");
    Drive::Drag(from, to, _dice.Between(1, 20));
}

void Monkey::Zoom() {
    if (_dice.OneIn(2)) return Command(fmt::format("pinch {}", _dice.Pick(std::array{0.01F, 0.5F, 2.0F, 50.0F})));
    const Vec2 point = AnyPoint();
    Command(fmt::format("wheel {} {} {}", point.x, point.y, _dice.Between(-8, 8)));
}

void Monkey::PressKeys() {
    Note("presses keys");
    for (int keys = _dice.Between(1, 30); keys > 0; --keys) {
        // Covers the kinds numbered from 0 to Enter. A kind added after Enter would not be drawn
        // until this bound is raised.
        const int anyKind = _dice.Between(0, static_cast<int>(TextEvent::Kind::Enter));
        const auto kind = _dice.OneIn(2) ? TextEvent::Kind::Insert : static_cast<TextEvent::Kind>(anyKind);
        Input::PushText({kind, _dice.Pick(TEXTS)});
        RunFrames(1);
    }
}

void Monkey::PressBack() {
    Command("back");
}

void Monkey::Minimize() {
    Command(fmt::format("minimize {}", _dice.Pick(std::array{1, 70, 100'000})));
}

void Monkey::Draw() {
    Command("stats 1");
}

void Monkey::Linger() {
    Note("lingers");
    RunFrames(LONGEST_LINGER_FRAMES);
}

Vec2 Monkey::AnyPoint() {
    return Screen::Size() * Vec2{_dice.Share(), _dice.Share()};
}

Vec2 Monkey::AimAtControl() {
    std::vector<Controls::Target> targets = Controls::Reachable();
    // Most screens would otherwise be left before much has happened in them.
    if (_dice.OneIn(2)) std::erase_if(targets, [](const auto& it) { return it.Is("ExitBtn") || it.Is("RestartBtn"); });
    // Happens when nothing can be reached, and also when the filter above has removed the only
    // controls there were.
    if (targets.empty()) return AnyPoint();
    const Controls::Target target = _dice.Pick(targets);
    Note("aims at " + target.path);
    return target.point;
}

// Draws the number of frames from 0 to atMost, so it may let no time pass. A deed that needs a
// frame to follow calls Drive::RunFrame itself.
void Monkey::RunFrames(int atMost) {
    Drive::RunSeconds(_dice.Between(0, atMost) * Drive::FRAME_SECONDS);
}

void Monkey::Command(const std::string& line) {
    // Noted before it is executed, so that a command that fails, and throws below, is already the
    // last line of the diary.
    Note(line);
    const nlohmann::ordered_json answer = _driver.Execute(line);
    if (answer["ok"] == false) throw std::runtime_error(answer["error"].get<std::string>());
}

void Monkey::Note(const std::string& deed) {
    _diary.push_back(fmt::format("{:8.2f} {}", Clock::Time(), deed));
    // One line is added per call, so dropping one is enough to keep the diary within its limit.
    if (_diary.size() > DIARY_LINES) _diary.pop_front();
}
