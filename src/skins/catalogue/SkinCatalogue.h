#pragma once

#include <memory>
#include <vector>

#include "skins/catalogue/SkinRes.h"

/// Every skin of the game, with what unlocks it. The records are made at first use and last for the process.
namespace SkinCatalogue {

using Records = std::vector<std::unique_ptr<SkinRes>>;

/// In the order in which they are shown, the default first. Throws for a value that is no kind.
const Records& Of(SkinType type);
/// Drops the records. Nothing may hold one any more.
void S_Destroy();

}  // namespace SkinCatalogue
