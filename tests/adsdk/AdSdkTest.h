#pragma once

#include <gmock/gmock.h>

#include "adsdk/WexAdHandler.h"
#include "adsdk/bridges/WexSdkAndroid.h"
#include "support/EngineTest.h"
#include "support/RecordingPlugins.h"
#include "vendors/Vendors.h"

using namespace WexSdk::Scripts;
using namespace WexSdk::Scripts::Bridges;
using namespace WexSdk::Scripts::Constants;
using namespace WexSdk::Scripts::Data;
using testing::ElementsAre;
using testing::IsEmpty;

/// The handler, the bridge and their events are the process's: each test leaves them as it found them.
class AdSdkTest : public EngineTest {
protected:
    AdSdkTest() { Vendors::Install({.plugins = plugin}); }

    ~AdSdkTest() override {
        for (const auto& unsubscribe : unsubscribes) {
            unsubscribe();
        }
        WexAdHandler::Reset();
    }

    /// Subscribes to one of those events until the end of the test.
    template <class Event>
    void Hear(Event& event, typename Event::Subscriber subscriber) {
        const auto subscription = event.Subscribe(std::move(subscriber));
        unsubscribes.emplace_back([&event, subscription] { event.Unsubscribe(subscription); });
    }

    std::vector<std::string> Calls() const { return plugin->TakeCalls(); }

    std::shared_ptr<RecordingPlugins> plugin = std::make_shared<RecordingPlugins>();
    std::vector<std::function<void()>> unsubscribes;
};
