/*
 * Registers the component types of ads, analytics and consent under fixed names, then has the
 * house components registered too. The names are plain strings, so renaming a class does not
 * change them, and they have to stay as the templates spell them.
 */
#include "services/AdComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "services/ads/AdManager.h"
#include "services/ads/WatchRVPanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/AboutPanel.h"
#include "services/consent/AttPanel.h"
#include "services/consent/GdprPanel.h"
#include "services/consent/PersonalizePanel.h"
#include "services/consent/PrivacyPanel.h"
#include "vendors/house/HouseComponents.h"

using Engine::ComponentTypes::Register;

void RegisterAdComponents() {
    Register<AnalyticsManager>("AnalyticsManager");
    Register<FirebaseManager>("FirebaseManager");
    // The app-open plugin reaches CheckOpenAdRestriction by name, so it has to be listed here. The
    // listed methods take no arguments; ShowInterstitial, which needs a unit, is not among them.
    Register<AdManager>("AdManager")
        .Method("CheckOpenAdRestriction", &AdManager::CheckOpenAdRestriction)
        .Method("TriggerAD", &AdManager::TriggerAD)
        .Method("RequestBanner", &AdManager::RequestBanner)
        .Method("LoadBanner", &AdManager::LoadBanner)
        .Method("ShowBanner", &AdManager::ShowBanner)
        .Method("HideBanner", &AdManager::HideBanner)
        .Method("ShowMediationDebugger", &AdManager::ShowMediationDebugger);
    Register<WatchRVPanel>("WatchRVPanel");

    Register<AboutPanel>("AboutPanel");
    Register<AttPanel>("AttPanel");
    Register<GdprPanel>("GdprPanel");
    Register<PersonalizePanel>("PersonalizePanel");
    Register<PrivacyPanel>("PrivacyPanel");

    RegisterHouseComponents();
}
