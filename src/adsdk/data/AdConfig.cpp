/*
 * Keeps two tables of ad units, one per system, and answers lookups by type or by id. Configure()
 * fills both with six units, three formats on each of two platforms. The lookups filter the
 * Android table by the platform the plugin reports, then search that copy, so an answer can change
 * when the platform does.
 */
#include "adsdk/data/AdConfig.h"

#include <algorithm>

#include "adsdk/bridges/WexSdkAndroid.h"

namespace WexSdk::Scripts::Data::AdConfig {
namespace {

using Constants::Mediation;

std::string s_sdkKey;
Units s_androidUnits;
Units s_iosUnits;

template <class Record>
Unit MakeUnit(const AdType* type, const std::string& id, Mediation mediation) {
    const auto unit = std::make_shared<Record>();
    unit->AdType = type;
    unit->Id = id;
    unit->Mediation = mediation;
    return unit;
}

Units MakeTable(const SystemIds& ids) {
    Units units;
    for (const auto& [mediation, row] : {std::pair{Mediation::Max, &ids.max}, {Mediation::Admob, &ids.admob}}) {
        units.push_back(MakeUnit<BannerData>(AdType::Banner::Default, row->banner, mediation));
        units.push_back(MakeUnit<InterstitialData>(AdType::Interstitial::Default, row->interstitial, mediation));
        units.push_back(MakeUnit<RewardedVideoData>(AdType::RewardedVideo::MainRewarded, row->rewarded, mediation));
    }
    return units;
}

Units Filter(bool isCurrent) {
    Units units;
    for (const Unit& unit : s_androidUnits) {
        // With Max current, Filter(true) yields the three Max units and Filter(false) the three
        // Admob ones.
        if ((unit->Mediation == Bridges::WexSdkAndroid::GetMediation()) == isCurrent) units.push_back(unit);
    }
    return units;
}

template <class Value, class Field>
Unit FindCurrent(const Value& value, Field field) {
    // Kept in a local because found points into it; the returned shared_ptr keeps the unit alive
    // after the list has gone.
    const Units units = CurrMediationAdUnitConfigArray();
    // The field is a member pointer that serves as projection, applied through each shared_ptr.
    // Types are compared by address, ids by text.
    const auto found = std::ranges::find(units, value, field);
    return found != units.end() ? *found : nullptr;
}

}  // namespace

void Configure(std::string sdkKey, const SystemIds& android, const SystemIds& ios) {
    s_sdkKey = std::move(sdkKey);
    // Replaces whole tables, so references to them show the new units, while units handed out
    // earlier live on with their holders.
    s_androidUnits = MakeTable(android);
    s_iosUnits = MakeTable(ios);
}

const std::string& AndroidAppAdId() {
    return s_sdkKey;
}

const Units& AndroidAdDataList() {
    return s_androidUnits;
}

const std::string& IosAppAdId() {
    return s_sdkKey;
}

const Units& IosAdDataList() {
    return s_iosUnits;
}

const Units& AdUnitConfigArray() {
    return s_androidUnits;
}

Units CurrMediationAdUnitConfigArray() {
    return Filter(/*isCurrent=*/true);
}

Units OppMediationAdUnitConfigArray() {
    return Filter(/*isCurrent=*/false);
}

Unit GetAdData(const AdType* adType) {
    return FindCurrent(adType, &AdData::AdType);
}

Unit GetAdDataById(std::string_view adUnitId) {
    return FindCurrent(adUnitId, &AdData::Id);
}

const AdType* GetAdTypeById(std::string_view adUnitId) {
    const Unit unit = GetAdDataById(adUnitId);
    return unit ? unit->AdType : nullptr;
}

}  // namespace WexSdk::Scripts::Data::AdConfig
