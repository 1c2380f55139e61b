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

/// The bridge binds its plugin for the life of the process, so each of these tests needs a process of its own.
class AdSdkTest : public EngineTest {
protected:
    AdSdkTest() { Vendors::Install({.plugins = plugin}); }

    std::vector<std::string> Calls() const { return plugin->TakeCalls(); }

    std::shared_ptr<RecordingPlugins> plugin = std::make_shared<RecordingPlugins>();
};
