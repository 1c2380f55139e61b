/*
 * Takes in the ad plugin's messages and raises the matching static event for each. Create
 * registers the component type with its OnWexCallback method, then puts a receiver into the scene.
 * From then on a message is parsed, its type is looked up in a fixed table, and the row found
 * reads the remaining keys and raises its event. The Raise overloads tie an event's type to the
 * keys its message must have, so the table needs just a type and an event per row.
 */
#include "adsdk/bridges/WexSdkCallbacks.h"

#include <map>

#include <nlohmann/json.hpp>

#include "adsdk/utils/MessageReaders.h"
#include "adsdk/utils/Messages.h"
#include "adsdk/utils/WexLogger.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"

namespace WexSdk::Scripts::Bridges {
namespace {

using namespace Utils::Extensions;
using namespace Utils::Messages;
using Utils::Message;
using DispatchTable = std::map<std::string_view, std::function<void(const Message&)>>;

// An event's arguments say which keys its message has.

void Raise(const PlainEvent& event, const Message& /*message*/) {
    event.Raise();
}

void Raise(const UnitEvent& event, const Message& message) {
    event.Raise(AdID(message));
}

// Both keys are read before the event is raised, so a message with an unreadable error reaches no
// subscriber.
void Raise(const FailureEvent& event, const Message& message) {
    const std::string id = AdID(message);
    event.Raise(id, AdError(message));
}

// Reads id, then label, then amount, and raises only when all three have been read. A reward
// message that breaks off at the amount therefore grants nothing.
void Raise(const RewardEvent& event, const Message& message) {
    const std::string id = AdID(message);
    const std::string label = RewardLabel(message);
    event.Raise(id, label, RewardAmount(message));
}

// The event's type picks the Raise overload at compile time: a FailureEvent gets the one that
// reads an error, a UnitEvent the one that reads the id alone. The row refers to the event, which
// is a static member in this table, so subscribers added later are reached too.
template <class Event>
DispatchTable::value_type Row(std::string_view type, const Event& event) {
    return {type, [&event](const Message& message) { Raise(event, message); }};
}

const DispatchTable& Rows() {
    using Receiver = WexSdkCallbacks;
    // Built once, on first use. The keys are views, so the text of the type constants must last as
    // long as the table. A type listed twice would keep its first row, as a map ignores later
    // duplicates.
    static const DispatchTable ROWS{
        Row(CallbackTypeSdkInitialized, Receiver::OnSdkInitializedCallback),
        Row(CallbackTypeInterstitialLoaded, Receiver::Interstitial::OnInterstitialAdLoadedCallback),
        Row(CallbackTypeInterstitialLoadFailed, Receiver::Interstitial::OnInterstitialAdLoadFailedCallback),
        Row(CallbackTypeInterstitialDisplayed, Receiver::Interstitial::OnInterstitialAdDisplayedCallback),
        Row(CallbackTypeInterstitialDisplayFailed, Receiver::Interstitial::OnInterstitialAdFailedToDisplayCallback),
        Row(CallbackTypeInterstitialClicked, Receiver::Interstitial::OnInterstitialAdClickedCallback),
        Row(CallbackTypeInterstitialOpened, Receiver::Interstitial::OnInterstitialAdOpenedCallback),
        Row(CallbackTypeInterstitialClosed, Receiver::Interstitial::OnInterstitialAdClosedCallback),
        Row(CallbackTypeRvLoaded, Receiver::Rv::OnRvAdLoadedCallback),
        Row(CallbackTypeRvLoadFailed, Receiver::Rv::OnRvAdLoadFailedCallback),
        Row(CallbackTypeRvDisplayed, Receiver::Rv::OnRvAdDisplayedCallback),
        Row(CallbackTypeRvDisplayFailed, Receiver::Rv::OnRvAdFailedToDisplayCallback),
        Row(CallbackTypeRvClicked, Receiver::Rv::OnRvAdClickedCallback),
        Row(CallbackTypeRvOpened, Receiver::Rv::OnRvAdOpenedCallback),
        Row(CallbackTypeRvClosed, Receiver::Rv::OnRvAdClosedCallback),
        Row(CallbackTypeRvRewarded, Receiver::Rv::OnRvAdRewardedCallback),
        Row(CallbackTypeBannerLoaded, Receiver::Banner::OnBannerLoadedCallback),
        Row(CallbackTypeBannerLoadFailed, Receiver::Banner::OnBannerLoadFailedCallback),
        Row(CallbackTypeBannerClicked, Receiver::Banner::OnBannerClickedCallback),
        Row(CallbackTypeBannerOpened, Receiver::Banner::OnBannerOpenedCallback),
        Row(CallbackTypeBannerClosed, Receiver::Banner::OnBannerClosedCallback),
        Row(CallbackTypeBannerExpanded, Receiver::Banner::OnBannerExpandedCallback),
        Row(CallbackTypeBannerCollapsed, Receiver::Banner::OnBannerCollapsedCallback),
        Row(CallbackTypeMRecLoaded, Receiver::MRec::OnMRecLoadedCallback),
        Row(CallbackTypeMRecLoadFailed, Receiver::MRec::OnMRecLoadFailedCallback),
        Row(CallbackTypeMRecClicked, Receiver::MRec::OnMRecClickedCallback),
        Row(CallbackTypeMRecOpened, Receiver::MRec::OnMRecOpenedCallback),
        Row(CallbackTypeMRecClosed, Receiver::MRec::OnMRecClosedCallback),
        Row(CallbackTypeMRecExpanded, Receiver::MRec::OnMRecExpandedCallback),
        Row(CallbackTypeMRecCollapsed, Receiver::MRec::OnMRecCollapsedCallback),
        Row(CallbackTypeGdprAccept, Receiver::GDPR::OnGdprAcceptCallback),
        Row(CallbackTypeGdprReject, Receiver::GDPR::OnGdprRejectCallback),
        Row(CallbackTypeGdprUnset, Receiver::GDPR::OnGdprUnsetCallback),
    };
    return ROWS;
}

}  // namespace

void WexSdkCallbacks::Create() {
    // Registered before the object is made, under the names by which the plugin's messages find
    // the receiver and its method.
    Engine::ComponentTypes::Register<WexSdkCallbacks>(OBJECT_NAME)
        .Method("OnWexCallback", &WexSdkCallbacks::OnWexCallback);
    const Engine::Ref<WexSdkCallbacks> made =
        Engine::SceneObject::Create(std::string(OBJECT_NAME))->Add<WexSdkCallbacks>();
    // Relies on OnCreate having run by the time Add returns. A second receiver finds the first one
    // in s_instance, so the two differ; it is reported but not removed.
    if (made != s_instance) Engine::Log::Error("A WexSdkCallbacks is already present in the scene, please remove it");
}

void WexSdkCallbacks::OnCreate() {
    // The first receiver stays the instance; a later one returns here and is not kept across scene
    // changes.
    if (s_instance) return;
    s_instance = this;
    Engine::Scene::DontDestroyOnLoad(Object());
}

void WexSdkCallbacks::OnWexCallback(const std::string& properties) {
    Utils::WexLogger::D("OnWexCallback:" + properties);
    // Covers the row's call as well as the parsing, because the keys are read inside the row.
    // Exceptions of other types, such as one from a subscriber, are not caught here.
    try {
        const Message message = Utils::WexSdkUtils::Json2Dict(properties);
        if (const auto row = Rows().find(CallbackType(message)); row != Rows().end()) row->second(message);
    } catch (const Utils::MalformedMessage& error) {
        Engine::Log::Error("Dropping a message of the ad plugin: {}", error.what());
    }
}

}  // namespace WexSdk::Scripts::Bridges
