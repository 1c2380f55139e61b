#pragma once

class Dice;

/// Wins a level, buys a skin or builds in the city, all by touch. It spends on nothing that does not last.
void RunErrand(Dice& dice);
