/*
 * Turns the settings into the forms that the ad, analytics and web code expect, and installs the
 * local or house implementation of each vendor. The small readers convert JSON tables, HandOutIds
 * passes the results to static holders, and InstallVendors then builds the clients. A missing key
 * or a value of the wrong type throws on the way, which stops the installation.
 */
#include "app/VendorSetup.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "adsdk/data/AdConfig.h"
#include "app/Settings.h"
#include "engine/storage/DataFolder.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AdjustTokens.h"
#include "services/analytics/ThinkingData.h"
#include "services/consent/WebPages.h"
#include "vendors/Vendors.h"
#include "vendors/house/HousePlugins.h"
#include "vendors/local/LocalAdjust.h"
#include "vendors/local/LocalFirebase.h"
#include "vendors/local/LocalThinkingData.h"

namespace {

namespace AdConfig = WexSdk::Scripts::Data::AdConfig;
using Json = nlohmann::ordered_json;

// The values are given by position, so their order must match the fields of UnitIds.
AdConfig::UnitIds ReadUnitIds(const Json& ids) {
    return {ids.at("banner"), ids.at("interstitial"), ids.at("rewarded")};
}

AdConfig::SystemIds ReadSystemIds(const Json& ids) {
    return {ReadUnitIds(ids.at("max")), ReadUnitIds(ids.at("admob"))};
}

AdjustTokens::Table ReadTokens(const Json& tokens) {
    AdjustTokens::Table table;
    for (const auto& [event, token] : tokens.items()) {
        table.Set(event, token);
    }
    return table;
}

/// A remote value is a text, whatever it stands for.
LocalRemoteConfig::Values ReadRemoteValues(const Json& values) {
    LocalRemoteConfig::Values texts;
    for (const auto& [key, value] : values.items()) {
        // A string is taken without its quotes, while anything else becomes its JSON text: "on"
        // gives on, 5 gives 5 and true gives true. Dumping strings as well would leave the quotes
        // in them.
        texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

HousePlugins::Options ReadPluginOptions(const Settings& settings) {
    const std::string plugin = settings.Text("ad_plugin");
    // Checked here so that a misspelt name stops the start instead of quietly counting as "none".
    if (plugin != "house" && plugin != "none") {
        throw std::runtime_error(R"(the setting "ad_plugin" must be "house" or "none")");
    }
    return {.hasAdPlugin = plugin == "house", .hasFill = settings.Flag("ad_fill")};
}

void HandOutIds(const Settings& settings) {
    const Json& units = settings.Value("ad_units");
    AdConfig::Configure(settings.Text("ad_sdk_key"), ReadSystemIds(units.at("android")),
                        ReadSystemIds(units.at("ios")));
    const Json& openUnits = settings.Value("open_ad_units");
    AdManager::SetOpenAdUnits({.admobId = openUnits.at("admob"), .maxId = openUnits.at("max")});
    AdjustTokens::Configure(ReadTokens(settings.Value("adjust_tokens")));
    ThinkingData::SetProjects({{.appId = settings.Text("thinkingdata_app_id")}});
    WebPages::SetSite(settings.Text("web_site"));
}

}  // namespace

void InstallVendors(const Settings& settings) {
    // Must come first: the Adjust client below is built from AdjustTokens::Tokens(), which this
    // call fills.
    HandOutIds(settings);
    const std::filesystem::path folder = Engine::DataFolder::Path() / "analytics";
    Vendors::Install({
        .plugins = std::make_shared<HousePlugins>(ReadPluginOptions(settings)),
        .firebase = std::make_shared<LocalFirebase>(folder, ReadRemoteValues(settings.Value("remote_config"))),
        .adjust = std::make_shared<LocalAdjust>(folder, AdjustTokens::Tokens()),
        .thinkingData = std::make_shared<LocalThinkingData>(folder),
    });
}

void RemoveVendors() {
    // Puts an empty set in the place of the clients that InstallVendors handed over.
    Vendors::Install({});
}
