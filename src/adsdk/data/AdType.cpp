/*
 * Defines the four tokens; constinit guarantees they are ready before any dynamic initialiser
 * elsewhere can read them.
 */
#include "adsdk/data/AdType.h"

namespace WexSdk::Scripts::Data {

constinit const AdType::Banner AdType::Banner::TOKEN{"Banner", "Default"};
constinit const AdType::Interstitial AdType::Interstitial::TOKEN{"Interstitial", "Default"};
constinit const AdType::RewardedVideo AdType::RewardedVideo::TOKEN{"RewardedVideo", "MainRewarded"};
constinit const AdType AdType::MRec::TOKEN{"MRec", "Default"};

}  // namespace WexSdk::Scripts::Data
