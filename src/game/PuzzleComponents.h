#pragma once

/// Makes the components of the puzzle scene known to templates.
void RegisterPuzzleComponents();
