#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class Locales : public EngineTest {
protected:
    ~Locales() override { Device::Override(_device); }

    void Relaunch(const std::string& systemLanguage) {
        Runtime::Shutdown();
        Device::Description device = _device;
        device.language = systemLanguage;
        Device::Override(device);
        Runtime::Start();
    }

private:
    Device::Description _device = Device::Info();
};

TEST_F(Locales, FollowTheSystemUntilThePlayerChooses) {
    Relaunch("zh");
    EXPECT_EQ(Localization::SelectedLocale(), "en");
    const std::string english = Localization::Get("Quit-title");
    Relaunch("ru");
    EXPECT_EQ(Localization::SelectedLocale(), "ru");
    EXPECT_NE(Localization::Get("Quit-title"), english);

    EXPECT_TRUE(Localization::SelectLocale("ja"));
    EXPECT_FALSE(Localization::SelectLocale("tlh"));
    Relaunch("fr");
    EXPECT_EQ(Localization::SelectedLocale(), "ja");

    Preferences::SetString("locale", "tlh");
    Relaunch("fr");
    EXPECT_EQ(Localization::SelectedLocale(), "fr");
    EXPECT_EQ(Localization::AvailableLocales().size(), 10U);
}

TEST_F(Locales, AMissingKeyIsLoggedAndShownAsItIs) {
    EXPECT_EQ(Localization::Get("No-such-key"), "No-such-key");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("No-such-key")));
}

TEST(Placeholders, AreFilledOnceAndOtherBracesStay) {
    const std::vector<std::string> arguments = {"{1}", "b"};
    EXPECT_EQ(Localization::Fill("{1}{0} {1} {2} {} {x} {-1} {0", arguments), "b{1} b {2} {} {x} {-1} {0");
}

}  // namespace
