#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adsdk/data/AdData.h"

/// The table of ad units: a banner, an interstitial and a rewarded video on each mediation platform. "Current" is the
/// platform that the plugin reports at the moment of asking.
namespace WexSdk::Scripts::Data::AdConfig {

using Unit = std::shared_ptr<const AdData>;
using Units = std::vector<Unit>;

struct UnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

struct SystemIds {
    UnitIds max;
    UnitIds admob;
};

/// Builds the table, before anything reads it.
void Configure(std::string sdkKey, const SystemIds& android, const SystemIds& ios);

const std::string& AndroidAppAdId();
const Units& AndroidAdDataList();
const std::string& IosAppAdId();
const Units& IosAdDataList();

const Units& AdUnitConfigArray();
Units CurrMediationAdUnitConfigArray();
Units OppMediationAdUnitConfigArray();

// These look among the current units, and answer null when none fits.
Unit GetAdData(const AdType* adType);
Unit GetAdDataById(std::string_view adUnitId);
const AdType* GetAdTypeById(std::string_view adUnitId);

}  // namespace WexSdk::Scripts::Data::AdConfig
