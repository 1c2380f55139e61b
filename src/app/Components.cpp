#include "app/Components.h"

void RegisterGameComponents() {
    // PENDING(shell): framework and shell

    // PENDING(levels): the level store

    // PENDING(play): the puzzle

    // PENDING(skins): skins

    // PENDING(city): the city

    // PENDING(ads): vendors, the ad bridge, ads, analytics and consent

    // PENDING(online): the server client and feedback
}
