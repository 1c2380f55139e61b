/*
 * Turns one yes-or-no answer into both the ad plugin's consent flag and the player's stored
 * status, so that the two agree.
 */
#include "services/consent/Consent.h"

#include "services/ads/AdManager.h"
#include "shell/Managers.h"
#include "shell/player/UserDataManager.h"

void Consent::Choose(bool isGiven) {
    AdManager::SetHasUserConsent(isGiven);
    Managers::UserData()->SetGdprStatus(isGiven ? GDPRStatus::Accepted : GDPRStatus::Rejected);
}
