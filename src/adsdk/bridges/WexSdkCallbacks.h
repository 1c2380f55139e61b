#pragma once

#include <string>
#include <string_view>

#include "adsdk/AdEvents.h"
#include "engine/scene/Component.h"

namespace WexSdk::Scripts::Bridges {

/// Receives the ad plugin's messages, one JSON object each, and raises the event that each one names. It keeps no state
/// of the ads. The first that is made becomes the receiver, and survives scene changes.
class WexSdkCallbacks : public Engine::Component {
public:
    /// The name to which the plugin addresses its messages.
    static constexpr std::string_view OBJECT_NAME = "WexSdkCallbacks";

    /// Makes an object with a receiver on it, and logs an error if there is a receiver already.
    static void Create();
    static Engine::Ref<WexSdkCallbacks> Instance() { return s_instance; }

    /// A malformed message is logged and raises nothing; one of an unknown type is ignored.
    void OnWexCallback(const std::string& properties);

    static inline PlainEvent OnSdkInitializedCallback;

    struct Interstitial {
        static inline UnitEvent OnInterstitialAdLoadedCallback;
        static inline FailureEvent OnInterstitialAdLoadFailedCallback;
        static inline UnitEvent OnInterstitialAdDisplayedCallback;
        static inline FailureEvent OnInterstitialAdFailedToDisplayCallback;
        static inline UnitEvent OnInterstitialAdClickedCallback;
        static inline UnitEvent OnInterstitialAdOpenedCallback;
        static inline UnitEvent OnInterstitialAdClosedCallback;
    };

    struct Rv {
        static inline UnitEvent OnRvAdLoadedCallback;
        static inline FailureEvent OnRvAdLoadFailedCallback;
        static inline UnitEvent OnRvAdDisplayedCallback;
        static inline FailureEvent OnRvAdFailedToDisplayCallback;
        static inline UnitEvent OnRvAdClickedCallback;
        static inline UnitEvent OnRvAdOpenedCallback;
        static inline UnitEvent OnRvAdClosedCallback;
        static inline RewardEvent OnRvAdRewardedCallback;
    };

    struct Banner {
        static inline UnitEvent OnBannerLoadedCallback;
        static inline FailureEvent OnBannerLoadFailedCallback;
        static inline UnitEvent OnBannerClickedCallback;
        static inline UnitEvent OnBannerOpenedCallback;
        static inline UnitEvent OnBannerClosedCallback;
        static inline UnitEvent OnBannerExpandedCallback;
        static inline UnitEvent OnBannerCollapsedCallback;
    };

    struct MRec {
        static inline UnitEvent OnMRecLoadedCallback;
        static inline FailureEvent OnMRecLoadFailedCallback;
        static inline UnitEvent OnMRecClickedCallback;
        static inline UnitEvent OnMRecOpenedCallback;
        static inline UnitEvent OnMRecClosedCallback;
        static inline UnitEvent OnMRecExpandedCallback;
        static inline UnitEvent OnMRecCollapsedCallback;
    };

    struct GDPR {
        static inline PlainEvent OnGdprAcceptCallback;
        static inline PlainEvent OnGdprRejectCallback;
        static inline PlainEvent OnGdprUnsetCallback;
    };

private:
    void OnCreate() override;

    static inline Engine::Ref<WexSdkCallbacks> s_instance;
};

}  // namespace WexSdk::Scripts::Bridges
