/*
 * Turns the ad plugin's messages, raised as events on WexSdkCallbacks, into the handler's own
 * events for the game. Each listener logs the message; those that bear on loading also set the
 * status of the unit by its id, start a further load or settle the rewarded callback. The Attach
 * methods subscribe through Listen, which files an undo action in _subscriptions. Interstitial,
 * banner and MRec listeners go through ListenWhileEnabled, which files the same action in
 * _detachActions too, while rewarded and consent listeners do not. Order inside a listener
 * matters: where the status is set first, subscribers to the handler's event find it already
 * updated.
 */
#include <utility>

#include "adsdk/WexAdHandler.h"
#include "adsdk/bridges/WexSdkCallbacks.h"
#include "adsdk/utils/WexLogger.h"
#include "engine/core/Guarded.h"

namespace WexSdk::Scripts {

using namespace Utils;
using Bridges::WexSdkCallbacks;

namespace {

using Id = const std::string&;
using Error = const OptionalText&;

// Closes the line with `;` unless the caller gives another tail: handler `MRec_OnAdLoadedEvent`
// and id `u1` log `MRec_OnAdLoadedEvent --- adUnitId:u1;`. The tail is only viewed, and a
// temporary string will do, because the line is formatted before the call returns.
void Trace(std::string_view handler, Id id, std::string_view rest = ";") {
    WexLogger::D(fmt::format("{} --- adUnitId:{}{}", handler, id, rest));
}

// A null error becomes empty text, so the line for `u1` then ends in `adUnitId:u1;ErrorInfo:`.
// With the error `no fill` it ends in `;ErrorInfo:no fill`.
void TraceFailure(std::string_view handler, Id id, Error error) {
    Trace(handler, id, ";ErrorInfo:" + error.value_or(""));
}

/// A listener for a message that changes nothing here.
UnitEvent::Subscriber Relay(std::string_view handler, const UnitEvent& event) {
    // The listener keeps a view of the name and a reference to the event, so both must outlive the
    // subscription. The callers here pass string literals as names.
    return [handler, &event](Id id) {
        Trace(handler, id);
        event.Raise(id);
    };
}

// Chosen by the event's type. There is no id to add, so the text is logged as given, which is why
// the consent callers write the closing `;` into it.
PlainEvent::Subscriber Relay(std::string_view line, const PlainEvent& event) {
    return [line, &event] {
        WexLogger::D(line);
        event.Raise();
    };
}

}  // namespace

// Subscribes at once and returns the action that undoes it, keeping a copy in _subscriptions. The
// action refers to the event itself, so the event must live as long as either copy can still be
// run.
template <class Event>
std::function<void()> WexAdHandler::Listen(Event& event, typename Event::Subscriber listener) {
    const auto subscription = event.Subscribe(std::move(listener));
    std::function<void()> detach = [&event, subscription] { event.Unsubscribe(subscription); };
    _subscriptions.push_back(detach);
    return detach;
}

// InitSDK listens for the plugin's start.
template std::function<void()> WexAdHandler::Listen(PlainEvent& event, PlainEvent::Subscriber listener);

// The undo action ends up in both lists, since Listen has already filed it in _subscriptions.
// Running _detachActions therefore ends these listeners and leaves those attached with plain
// Listen in place.
template <class Event>
void WexAdHandler::ListenWhileEnabled(Event& event, typename Event::Subscriber listener) {
    _detachActions.push_back(Listen(event, std::move(listener)));
}

void WexAdHandler::AttachInterstitialListeners() {
    using From = WexSdkCallbacks::Interstitial;
    ListenWhileEnabled(From::OnInterstitialAdLoadedCallback, [this](Id id) {
        Trace("Interstitial_OnAdLoadedEvent", id);
        SetSuccessStatus(id);
        InterstitialLoadedSuccessCallBack.Raise(id);
    });
    ListenWhileEnabled(From::OnInterstitialAdLoadFailedCallback, [this](Id id, Error error) {
        TraceFailure("Interstitial_OnAdLoadFailedEvent", id, error);
        SetFailedStatus(id);
        InterstitialLoadedFailedCallBack.Raise(id, error);
    });
    ListenWhileEnabled(From::OnInterstitialAdDisplayedCallback, [this](Id id) {
        Trace("Interstitial_OnAdDisplayedEvent", id);
        SetShownStatus(id);
        InterstitialShownCallBack.Raise(id);
    });
    ListenWhileEnabled(From::OnInterstitialAdClickedCallback,
                       Relay("Interstitial_OnAdClickedEvent", InterstitialClickedCallBack));
    // The status is idle before the subscribers hear of the close, and the next load starts only
    // after they have been told.
    ListenWhileEnabled(From::OnInterstitialAdClosedCallback, [this](Id id) {
        Trace("Interstitial_OnAdHiddenEvent", id);
        SetIdleStatus(id);
        InterstitialClosedCallBack.Raise(id);
        LoadInterstitial(id);
    });
    ListenWhileEnabled(From::OnInterstitialAdFailedToDisplayCallback, [](Id id, Error error) {
        TraceFailure("Interstitial_OnAdDisplayFailedEvent", id, error);
        InterstitialPlayFailedCallBack.Raise(id, error);
    });
    // Asks for the next interstitial as the closed listener does, so an ad that is both opened and
    // closed leads to two calls of LoadInterstitial. The status is left alone here.
    ListenWhileEnabled(From::OnInterstitialAdOpenedCallback, [this](Id id) {
        Trace("Interstitial_OnAdOpenedEvent", id, "");
        InterstitialOpenedCallBack.Raise(id);
        LoadInterstitial(id);
    });
}

void WexAdHandler::AttachBannerListeners() {
    using From = WexSdkCallbacks::Banner;
    ListenWhileEnabled(From::OnBannerClickedCallback, Relay("Banner_OnAdClickedEvent", BannerAdClickedCallback));
    ListenWhileEnabled(From::OnBannerCollapsedCallback, Relay("Banner_OnAdCollapsedEvent", BannerAdCollapsedCallback));
    ListenWhileEnabled(From::OnBannerExpandedCallback, Relay("Banner_OnAdExpandedEvent", BannerAdExpandedCallabck));
    ListenWhileEnabled(From::OnBannerLoadedCallback, [this](Id id) {
        Trace("Banner_OnAdLoadedEvent", id);
        SetSuccessStatus(id);
        BannerLoadedSuccessCallBack.Raise(id);
        // Other ads are started after a loaded banner and after a failed one, so a failure does
        // not hold them back. The call is made on each banner result, not just the first.
        LoadOtherAdsAfterBannerResult();
    });
    ListenWhileEnabled(From::OnBannerLoadFailedCallback, [this](Id id, Error error) {
        TraceFailure("Banner_OnAdLoadFailedEvent", id, error);
        // The event goes out before the status is set, the reverse of the loaded case, so a
        // subscriber that reads the status here still finds the earlier one.
        BannerLoadedFailedCallBack.Raise(id, error);
        SetFailedStatus(id);
        LoadOtherAdsAfterBannerResult();
    });
}

void WexAdHandler::AttachMRecListeners() {
    using From = WexSdkCallbacks::MRec;
    ListenWhileEnabled(From::OnMRecClickedCallback, Relay("MRec_OnAdClickedEvent", MrecAdClickedCallback));
    ListenWhileEnabled(From::OnMRecCollapsedCallback, Relay("MRec_OnAdCollapsedEvent", MrecAdCollapsedCallback));
    ListenWhileEnabled(From::OnMRecExpandedCallback, Relay("MRec_OnAdExpandedEvent", MrecAdExpandedCallabck));
    ListenWhileEnabled(From::OnMRecLoadedCallback, [this](Id id) {
        Trace("MRec_OnAdLoadedEvent", id);
        SetSuccessStatus(id);
        MrecLoadedSuccessCallBack.Raise(id);
    });
    ListenWhileEnabled(From::OnMRecLoadFailedCallback, [this](Id id, Error error) {
        TraceFailure("MRec_OnAdLoadFailedEvent", id, error);
        SetFailedStatus(id);
        MrecLoadedFailedCallBack.Raise(id, error);
    });
}

// Uses plain Listen, so these listeners stay when _detachActions is run and a reward or close that
// arrives then is still handled.
void WexAdHandler::AttachRewardedListeners() {
    using From = WexSdkCallbacks::Rv;
    Listen(From::OnRvAdClickedCallback, Relay("Rewarded_OnAdClickedEvent", RewardedVideoClickCallBack));
    Listen(From::OnRvAdDisplayedCallback, [this](Id id) {
        Trace("OnAdRevenuePaidEvent", id);
        SetShownStatus(id);
        RewardedVideoPlaySuccessCallBack.Raise(id);
    });
    Listen(From::OnRvAdFailedToDisplayCallback, [this](Id id, Error error) {
        Trace("Rewarded_OnAdDisplayFailedEvent", id, fmt::format("; ErrorInfo:{}; ", error.value_or("")));
        RewardedVideoPlayFailedCallBack.Raise(id, error);
        SetFailedStatus(id);
    });
    Listen(From::OnRvAdClosedCallback, [this](Id id) { OnRewardedClosed(id); });
    Listen(From::OnRvAdLoadedCallback, [this](Id id) {
        Trace("Rewarded_OnAdLoadedEvent", id);
        SetSuccessStatus(id);
        RewardedVideoLoadedSuccessCallBack.Raise(id);
    });
    Listen(From::OnRvAdLoadFailedCallback, [this](Id id, Error error) {
        TraceFailure("Rewarded_OnAdLoadFailedEvent", id, error);
        SetFailedStatus(id);
        RewardedVideoLoadedFailedCallBack.Raise(id, error);
    });
    Listen(From::OnRvAdRewardedCallback, [this](Id id, const std::string& label, int amount) {
        Trace("Rewarded_OnAdReceivedRewardEvent", id, fmt::format("; Label:{}; Amount:{};", label, amount));
        // Only remembered here; the rewarded callback is run when the ad closes. The reward
        // message must come before the close message to count for that callback.
        _tempRvRewardedGotten = true;
        RewardedVideoGetRewardCallBack.Raise(id, label, amount);
    });
    Listen(From::OnRvAdOpenedCallback, [](Id id) {
        Trace("Rewarded_OnAdOpenedEvent", id, "");
        RewardedVideoOpenedCallBack.Raise(id);
    });
}

// Settles one showing of a rewarded video: the callback gets true if a reward message came since
// the last close, else false. With no callback set, that step is skipped and the rest still runs.
// A new callback set while the old one runs is kept, as the member was emptied beforehand.
void WexAdHandler::OnRewardedClosed(Id id) {
    Trace("Rewarded_OnAdHiddenEvent", id);
    // Taken out first and guarded, so that a callback that throws is neither paid twice nor stops the next load.
    if (const RewardedCallback callback = std::exchange(_rvRewardedCallBack, nullptr)) {
        Engine::Guarded(*this, [&] { callback(_tempRvRewardedGotten); });
    }
    SetIdleStatus(id);
    RewardedVideoCloseCallBack.Raise(id);
    // Cleared before the next load, so that the next video starts without a reward.
    _tempRvRewardedGotten = false;
    LoadRewardedVideo(id);
}

void WexAdHandler::AttachConsentListeners() {
    using From = WexSdkCallbacks::GDPR;
    Listen(From::OnGdprAcceptCallback, Relay("GDPR_OnAcceptEvent;", GdprAcceptedCallback));
    Listen(From::OnGdprRejectCallback, Relay("GDPR_OnRejectEvent;", GdprRejectCallback));
    Listen(From::OnGdprUnsetCallback, Relay("GDPR_OnUnsetEvent;", GdprUnsetCallback));
}

}  // namespace WexSdk::Scripts
