#pragma once

#include <optional>
#include <string>

struct Puzzle;
struct PuzzlePkg;

/// Checks records that were read from a file, so that the board and the cars can trust them.
namespace LevelValidation {

/// The most columns or rows that a lot may have.
inline constexpr int MAX_SIDE = 100;

/// The first thing that is wrong with the record, in words for the log; nothing for a sound one.
std::optional<std::string> FindFault(const Puzzle& puzzle);
std::optional<std::string> FindFault(const PuzzlePkg& index);

}  // namespace LevelValidation
