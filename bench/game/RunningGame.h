#pragma once

#include "drive/Driver.h"

/// The game that all these benchmarks share. It has reached the puzzle scene before the first of them runs.
Drive::Driver& RunningGame();
