/*
 * Sets the levels in memory, and refreshes each city once all its buildings have their new level.
 */
#include "support/FinishedCity.h"

#include "city/BuildManager.h"
#include "shell/Managers.h"

void BuildEverything() {
    for (const auto& [id, city] : Managers::Build()->GetAllCities()) {
        for (BuildData& building : city->Buildings) {
            building.Level = building.GetMaxLevel();
        }
        city->Refresh();
    }
}
