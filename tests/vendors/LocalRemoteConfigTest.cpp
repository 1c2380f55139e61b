/*
 * Checks which value LocalRemoteConfig answers with as defaults, its file and fetched values come
 * together. Launch restores from config.json before it sets the defaults, and Fetch runs the
 * engine for a while so that the fetch can finish.
 */
#include "support/EngineTest.h"
#include "support/Settle.h"
#include "vendors/local/LocalRemoteConfig.h"

namespace {

class LocalRemoteConfigTest : public EngineTest {
protected:
    std::shared_ptr<LocalRemoteConfig> Launch(const LocalRemoteConfig::Values& served) const {
        const auto config = std::make_shared<LocalRemoteConfig>(dataFolder.Path() / "config.json", served);
        config->Restore();
        config->SetDefaults({{"gate", 5}, {"share", 0.4}});
        return config;
    }

    static void Fetch(LocalRemoteConfig& config) {
        config.FetchAndActivate([] {});
        RunSettled(0.5);
    }
};

TEST_F(LocalRemoteConfigTest, FetchedValuesCoverTheDefaultsUntilALaterFetchTakesThemBack) {
    auto config = Launch({{"gate", "2"}});
    EXPECT_EQ(config->GetValue("gate"), "5");
    Fetch(*config);
    EXPECT_EQ(config->GetValue("gate"), "2");
    EXPECT_EQ(config->GetValue("share"), "0.4");
    EXPECT_EQ(config->GetValue("unknown"), "");

    // The second instance shares config.json with the first but is served nothing. It answers "2"
    // from the earlier fetch until its own empty fetch uncovers the default 5.
    config = Launch({});
    EXPECT_EQ(config->GetValue("gate"), "2");
    Fetch(*config);
    EXPECT_EQ(config->GetValue("gate"), "5");
}

TEST_F(LocalRemoteConfigTest, ADamagedFileLeavesTheDefaults) {
    // The JSON breaks off inside a list, so it cannot be parsed.
    dataFolder.Write("config.json", R"({"gate": [)");
    EXPECT_EQ(Launch({})->GetValue("gate"), "5");
}

}  // namespace
