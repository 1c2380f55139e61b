#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/Arguments.h"

/// The commands that need nothing but the running game. Each adds to its answer, or throws to fail.
/// docs/scripted-player.md describes them.
namespace Drive::Commands {

using Answer = nlohmann::ordered_json;

void Wait(Arguments& arguments, Answer& answer);
void Until(Arguments& arguments, Answer& answer);
void Tap(Arguments& arguments, Answer& answer);
void Drag(Arguments& arguments, Answer& answer);
void Pinch(Arguments& arguments, Answer& answer);
void Wheel(Arguments& arguments, Answer& answer);
void Back(Arguments& arguments, Answer& answer);
void Type(Arguments& arguments, Answer& answer);
void Minimize(Arguments& arguments, Answer& answer);

void Tree(Arguments& arguments, Answer& answer);
void Open(Arguments& arguments, Answer& answer);

void Ready(Arguments& arguments, Answer& answer);
void Swipe(Arguments& arguments, Answer& answer);
void Board(Arguments& arguments, Answer& answer);

}  // namespace Drive::Commands
