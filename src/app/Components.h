#pragma once

/// Makes every component of the game known to templates.
void RegisterGameComponents();
