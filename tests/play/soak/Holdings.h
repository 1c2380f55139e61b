#pragma once

/// What the player has in the running game. Things count with their price, so that they can be set against the coins
/// spent. None of these numbers ever goes down.
struct Holdings {
    /// The managers must be ready.
    static Holdings Now();

    int level = 0;
    int coinsEarned = 0;  ///< The balance and all that was spent.
    int coinsSpent = 0;
    int skinsWorth = 0;
    int buildingsWorth = 0;
    int completedCities = 0;

    /// Coins spent beyond the price of what there is to show for them.
    int Shortfall() const { return coinsSpent - skinsWorth - buildingsWorth; }
};
