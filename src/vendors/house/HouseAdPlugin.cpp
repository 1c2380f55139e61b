/*
 * Answers the ad plugin's methods by name and serves house ads in reply. Call tries the methods on
 * the SDK as a whole, then those that do nothing, then those on an ad unit, whose name yields a
 * verb and a format. Loading and showing report their outcome as JSON messages, apart from the
 * value returned. A mutex guards the loaded units and the flag for a taken screen, since delayed
 * work runs on the worker pool, while views are handled on the main thread.
 */
#include "vendors/house/HouseAdPlugin.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"
#include "engine/scene/Scene.h"
#include "shell/assets/AssetUtils.h"
#include "vendors/house/HouseAd.h"

using namespace Engine;
using namespace std::string_view_literals;

namespace {

using Json = nlohmann::ordered_json;

constexpr double START_SECONDS = 0.2;
constexpr double LOAD_SECONDS = 0.3;

/// The European Economic Area and the United Kingdom.
constexpr std::array CONSENT_REGIONS{"AT"sv, "BE"sv, "BG"sv, "CY"sv, "CZ"sv, "DE"sv, "DK"sv, "EE"sv,
                                     "ES"sv, "FI"sv, "FR"sv, "GB"sv, "GR"sv, "HR"sv, "HU"sv, "IE"sv,
                                     "IS"sv, "IT"sv, "LI"sv, "LT"sv, "LU"sv, "LV"sv, "MT"sv, "NL"sv,
                                     "NO"sv, "PL"sv, "PT"sv, "RO"sv, "SE"sv, "SI"sv, "SK"sv};

/// As in the names of methods and messages, in the order of `Format`.
constexpr std::array FORMAT_NAMES{"Banner"sv, "MRec"sv, "Interstitial"sv, "Rv"sv};
/// The names of the methods on a unit, around that of the format, in the order of `Verb`.
constexpr std::array VERB_PATTERNS{"load{}"sv, "is{}Ready"sv, "show{}"sv, "hide{}"sv, "destroy{}"sv};

/// They tune bidding, reporting and logging, of which house ads have none.
constexpr std::array IDLE_METHODS{"enableAdLog"sv,
                                  "enableBannerAutoRefresh"sv,
                                  "enableMRecAutoRefresh"sv,
                                  "reportShowAdLimitedByClient"sv,
                                  "setAdjustTokens"sv,
                                  "setAdLtvHigh"sv,
                                  "setAdLtvMedium"sv,
                                  "setAllowedKeywordType"sv,
                                  "setBannerExtraParametersForMax"sv,
                                  "setDayCountSinceInstall"sv,
                                  "setDaysOfNewUser"sv,
                                  "setDepthUserLevel"sv,
                                  "setEventLevel"sv,
                                  "setGameLevel"sv,
                                  "setInterstitialExtraParametersForMax"sv,
                                  "setInterstitialReloadAfterFailed"sv,
                                  "setMRecExtraParametersForMax"sv,
                                  "setRewardedExtraParametersForMax"sv,
                                  "setRVReloadAfterFailed"sv,
                                  "setTopValues"sv,
                                  "setUacCampaign"sv,
                                  "showMediationDebugger"sv};

bool Contains(const auto& list, std::string_view item) {
    return std::ranges::find(list, item) != list.end();
}

/// The verb and the format of each method on a unit.
const auto& UnitMethods() {
    // Built once, on first use, and constant from then on, so lookups need no lock.
    static const auto METHODS = [] {
        std::map<std::string, std::pair<size_t, size_t>, std::less<>> methods;
        for (size_t verb = 0; verb < VERB_PATTERNS.size(); ++verb) {
            for (size_t format = 0; format < FORMAT_NAMES.size(); ++format) {
                // Verb 1 with format 3 gives "isRvReady". The pattern is chosen at run time, hence
                // `fmt::runtime`.
                methods[fmt::format(fmt::runtime(VERB_PATTERNS[verb]), FORMAT_NAMES[format])] = {verb, format};
            }
        }
        return methods;
    }();
    return METHODS;
}

void Send(const Json& message) {
    Scene::PostMessage("WexSdkCallbacks", "OnWexCallback", message.dump());
}

/// At once if it can, so that no touch slips in between a request and its ad.
void OnMainThread(MainThread::Call call) {
    if (MainThread::IsCurrent()) {
        call();
    } else {
        MainThread::Post(std::move(call));
    }
}

/// An ad lies over the game and takes no part in its scenes.
Ref<SceneObject> MakeView(std::string_view name) {
    const Ref<SceneObject> view = Utils::InstantiateFromCommonAb(name, {});
    if (view) Scene::DontDestroyOnLoad(*view);
    return view;
}

}  // namespace

// The region is compared exactly: "DE" needs consent, "US" does not.
HouseAdPlugin::HouseAdPlugin(bool hasFill, std::string_view region)
    : _hasFill(hasFill), _needsConsent(Contains(CONSENT_REGIONS, region)) {}

PluginValue HouseAdPlugin::Call(std::string_view method, const PluginArguments& arguments) {
    // An empty optional means that the name is not one of these methods, whereas a null
    // PluginValue inside it is a real answer.
    if (std::optional<PluginValue> result = CallOnSdk(method, arguments)) return *std::move(result);
    // Without this, such a call would end in the exception below.
    if (Contains(IDLE_METHODS, method)) return {};

    const auto found = UnitMethods().find(method);
    if (found == UnitMethods().end()) throw std::invalid_argument(fmt::format("the ad plugin has no {}", method));
    const auto [verb, format] = found->second;
    // The casts rely on both enums having the order of the name arrays. The unit's id must be the
    // first argument and a string, or this throws.
    return CallOnUnit(static_cast<Verb>(verb), static_cast<Format>(format), std::get<std::string>(arguments.at(0)));
}

std::optional<PluginValue> HouseAdPlugin::CallOnSdk(std::string_view method, const PluginArguments& arguments) {
    const std::scoped_lock lock(_mutex);
    if (method == "getPlatform") return _platform;
    if (method == "getSdkVersion") return "house";
    if (method == "getFrequencyOfEvent") return 0;
    // The literal's type picks the alternative the caller reads: a double here, an int above.
    if (method == "getLtAdValue") return 0.0;
    if (method == "shouldShowConsentDialog") return _needsConsent;

    if (method == "initializeSdk") {
        WorkerPool::RunAfter(START_SECONDS, [] { Send({{"type", "OnSdkInitializedCallback"}}); });
    } else if (method == "setDefaultMediationPlatform" || method == "switchMediationPlatform") {
        // Only remembered, for getPlatform to give back.
        _platform = std::get<int>(arguments.at(0));
    } else if (method == "setHasUserConsent") {
        _hasConsent = std::get<bool>(arguments.at(0));
    } else if (method == "showConsentDialog") {
        ReportConsent();
    } else {
        return std::nullopt;
    }
    return PluginValue();
}

PluginValue HouseAdPlugin::CallOnUnit(Verb verb, Format format, const std::string& id) {
    const bool isFullScreen = format == Format::Interstitial || format == Format::Rv;
    switch (verb) {
    case Verb::Load: Load(format, id); break;
    case Verb::IsReady: return IsReady(format, id);
    case Verb::Show:
        // Showing an MRec does nothing here, as its loading never succeeds.
        if (isFullScreen) ShowFullScreen(format, id);
        if (format == Format::Banner && IsReady(format, id)) SetBannerShown(true);
        break;
    case Verb::Hide:
    case Verb::Destroy:
        // Asked before the unit is erased below, since afterwards it would no longer be ready and
        // the banner would stay on screen.
        if (format == Format::Banner && IsReady(format, id)) SetBannerShown(false);
        if (verb == Verb::Destroy) {
            // Taken only now, because IsReady locks the mutex itself.
            const std::scoped_lock lock(_mutex);
            _loadedUnits.erase(id);
        }
        break;
    }
    return {};
}

void HouseAdPlugin::Load(Format format, const std::string& id) {
    // The shared pointer keeps the plugin alive until the delay is over, so the plugin must be
    // owned by one. The id is copied, as the caller's string may be gone by then.
    WorkerPool::RunAfter(LOAD_SECONDS, [self = shared_from_this(), format, id] { self->FinishLoad(format, id); });
}

void HouseAdPlugin::FinishLoad(Format format, const std::string& id) {
    // There is no house ad for an MRec, so it fails even when the others have fill.
    if (!_hasFill || format == Format::MRec) return Report(format, "LoadFailed", id, "No fill");
    const std::scoped_lock lock(_mutex);
    // Stored before the report, so that whoever hears of the load finds the unit there.
    _loadedUnits.insert(id);
    Report(format, "Loaded", id);
}

bool HouseAdPlugin::IsReady(Format format, const std::string& id) const {
    const std::scoped_lock lock(_mutex);
    // While a full-screen ad is up, no other full-screen unit is ready, loaded or not. A banner
    // does not need the screen and is not held back.
    return _loadedUnits.contains(id) && (format == Format::Banner || !_isScreenTaken);
}

void HouseAdPlugin::ShowFullScreen(Format format, const std::string& id) {
    {
        const std::scoped_lock lock(_mutex);
        // Erasing both tests the unit and uses it up, so one load allows one show. The flag is
        // tested first: a request refused because the screen is taken leaves its unit loaded.
        if (_isScreenTaken || _loadedUnits.erase(id) == 0) return Report(format, "DisplayFailed", id, "Not ready");
        // Taken here rather than in Present, which may run later on the main thread; a second
        // request in between is thus refused.
        _isScreenTaken = true;
    }
    // Outside the lock, because Present may run at once and takes the mutex itself when it has no
    // view.
    OnMainThread([self = shared_from_this(), format, id] { self->Present(format, id); });
}

void HouseAdPlugin::SetBannerShown(bool isShown) {
    OnMainThread([self = shared_from_this(), isShown] {
        // The view is made at the first show and then only switched on and off. Hiding before that
        // does nothing. It is touched on the main thread alone, so it needs no lock.
        if (isShown && !self->_banner) self->_banner = MakeView("HouseBanner");
        if (self->_banner) self->_banner->SetActive(isShown);
    });
}

/// It has no dialog of its own, so it repeats the choice that it was given.
void HouseAdPlugin::ReportConsent() const {
    // Reads the choice without locking, since CallOnSdk already holds the mutex. It is unset until
    // setHasUserConsent is called.
    if (!_hasConsent) return Send({{"type", "OnGdprUnset"}});
    Send({{"type", *_hasConsent ? "OnGdprAccept" : "OnGdprReject"}});
}

void HouseAdPlugin::Report(Format format, std::string_view outcome, const std::string& id, std::string_view error) {
    const std::string_view name = FORMAT_NAMES.at(static_cast<size_t>(format));
    // An Rv with the outcome "Loaded" gives "OnRvLoadedCallback".
    Json message{{"type", fmt::format("On{}{}Callback", name, outcome)}, {"ad_id", id}};
    if (!error.empty()) message["error"] = error;
    Send(message);
}

void HouseAdPlugin::Present(Format format, const std::string& id) {
    const Ref<SceneObject> view = MakeView("HouseAd");
    if (!view) {
        const std::scoped_lock lock(_mutex);
        // Gives the screen back, or every later full-screen ad would be refused. The unit stays
        // used up and must be loaded again.
        _isScreenTaken = false;
        return Report(format, "DisplayFailed", id, "Nothing to show");
    }
    // Both go out before the ad starts, so they precede its reward and its closing.
    Report(format, "Displayed", id);
    Report(format, "Opened", id);

    const Ref<HouseAd> ad = view->Require<HouseAd>();
    // Needs no test of the format: only a video emits this, and only an Rv is shown as one. The
    // handlers are connected before Show, which starts the countdown.
    ad->OnRewarded.Connect({}, [id] {
        Send({{"type", "OnRvRewardedCallback"}, {"ad_id", id}, {"reward_label", "reward"}, {"reward_amount", 1}});
    });
    ad->OnClosed.Connect({}, [self = shared_from_this(), format, id] { self->OnClosed(format, id); });
    // The count before this ad: 0 for the first, which so gets the first spot. Ads whose view
    // could not be made are not counted.
    ad->Show(format == Format::Rv ? HouseAd::Kind::Video : HouseAd::Kind::Card, _fullScreenCount++);
}

void HouseAdPlugin::OnClosed(Format format, const std::string& id) {
    const std::scoped_lock lock(_mutex);
    // Freed before the report, so that the receiver can show the next loaded ad straight away.
    _isScreenTaken = false;
    Report(format, "Closed", id);
}
