#pragma once

#include <string>

#include "adsdk/constants/AdEnums.h"
#include "adsdk/data/AdType.h"

namespace WexSdk::Scripts::Data {

enum class AdKind { Banner, Interstitial, RewardedVideo, MRec };

struct IAdData {
    virtual ~IAdData() = default;
};

/// One ad unit. Its kind, not its token, decides which of the plugin's operations it gets.
struct AdData : IAdData {
    virtual AdKind Kind() const = 0;

    const Data::AdType* AdType = nullptr;
    /// As the mediation platform issued it.
    std::string Id;
    Constants::Mediation Mediation = Constants::Mediation::Max;
    bool AutoLoad = true;
};

struct BannerData final : AdData {
    AdKind Kind() const override { return AdKind::Banner; }

    Constants::AdPosition BannerPosition = Constants::AdPosition::BottomCenter;
};

struct InterstitialData final : AdData {
    AdKind Kind() const override { return AdKind::Interstitial; }
};

struct RewardedVideoData final : AdData {
    AdKind Kind() const override { return AdKind::RewardedVideo; }
};

struct MRecData final : AdData {
    AdKind Kind() const override { return AdKind::MRec; }

    Constants::AdPosition MrecPosition = Constants::AdPosition::BottomCenter;
};

}  // namespace WexSdk::Scripts::Data
