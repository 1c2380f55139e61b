#pragma once

class Dice;

/// Goes from any screen back to a level at rest, whose cars all take swipes and whose buttons answer. It does only what
/// a lost player could: wait, and tap what is in sight. Throws, saying what is on the screen, if that leads nowhere.
void EscapeToLevel(Dice& dice);
