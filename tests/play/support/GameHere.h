#pragma once

/// Puts back what a game played in this process leaves behind it, the play record, the skin catalogue, the material
/// cache and the ad handler, as a new process has them, so that the next test may play one here too. For once the
/// game's driver is gone.
void ForgetTheGameHere();
