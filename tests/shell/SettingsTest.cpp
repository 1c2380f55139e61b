/*
 * Opens the settings, language and quit popups, clicks them as a player would and checks the
 * stored settings, events and scene changes that follow. Open puts a popup on the canvas and runs
 * one frame before handing it out. After each fixture test, TearDown requires that no error was
 * logged. The last test checks the email pattern and needs neither managers nor popups.
 */
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "shell/Utils.h"
#include "shell/locale/TextUtils.h"
#include "shell/settings/LanguageItem.h"
#include "shell/ui/Panel.h"
#include "support/ShellTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class SettingsTest : public ShellTest {
protected:
    SettingsTest() {
        // Set before the managers start, so that the texts and the selected language are English
        // on each machine.
        Preferences::SetString("locale", "en");
        StartManagers();
    }
    void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    // The reference is good only as long as the popup exists; closing or destroying the popup
    // leaves it dangling.
    SceneObject& Open(std::string_view name) const {
        const Ref<SceneObject> popup = Utils::InstantiateFromCommonAb(name, canvas);
        RunFrames(1);
        return *popup;
    }
};

TEST_F(SettingsTest, TheRowAndItsSwitchTurnTheSameSetting) {
    const SceneObject& row = *Open("SettingPanel").Child("SafeArea/BtnsParent/SoundBtn");
    const auto shown = [&row] { return row.Child<Image>("Toggle/Background")->ShownSprite()->Name(); };
    Click(row, ".");
    EXPECT_FALSE(Managers::UserData()->IsSoundOn());
    EXPECT_EQ(shown(), "set_switch_off");

    row.Child<Toggle>("Toggle")->OnPointerClick({});
    EXPECT_TRUE(Managers::UserData()->IsSoundOn());
    EXPECT_EQ(shown(), "set_switch_on");
    Click(row, "../VibrateBtn");
    // Each tap is reported once, whether it hits the row or the switch in it.
    EXPECT_THAT(EventNames(),
                ElementsAre("Setting_dialog_show", "Setting_sound_off", "Setting_sound_on", "Setting_vibrate_off"));
}

TEST_F(SettingsTest, OnlyTenQuickTapsOnTheVersionOpenTheHiddenPopup) {
    const SceneObject& settings = Open("SettingPanel");
    const auto opensAfter = [&](int taps) {
        for (; taps > 0; --taps) {
            // Taps half a second apart still count as quick.
            RunSeconds(0.5);
            Click(settings, "SafeArea/Version");
        }
        return static_cast<bool>(canvas->Find("EggShellPanel"));
    };
    Clock::SetUnixSeconds(1000);
    EXPECT_FALSE(opensAfter(9));
    // The next tap comes 2 + 0.5 seconds after the last one. It sets the count to zero, so the ten
    // taps count as nine and one more opens the popup.
    RunSeconds(2);
    EXPECT_FALSE(opensAfter(10)) << "the slow tap only resets the count";
    EXPECT_TRUE(opensAfter(1));
}

TEST_F(SettingsTest, ChoosingAnotherLanguageSwitchesOnceAndReloads) {
    SceneObject& list = Open("LanguagePanel");
    const auto items = list.GetAllInChildren<LanguageItem>();
    ASSERT_EQ(items.size(), 10);
    const auto english = items[0]->Require<Toggle>();
    const auto german = items[2]->Require<Toggle>();
    const std::string englishTitle = TextUtils::GetLocalizedString("Setting-title");

    english->OnPointerClick({});
    // Tapping the selected language neither clears the choice nor starts a reload.
    EXPECT_TRUE(english->IsOn());
    EXPECT_FALSE(Utils::IsChangingScene());

    german->OnPointerClick({});
    EXPECT_FALSE(english->IsOn());
    EXPECT_TRUE(german->IsOn());
    EXPECT_THAT(events, ElementsAre(Event("Setting_change_lang", {{"lang", AnalyticsEnum{"German"}}})));
    EXPECT_EQ(Managers::Localization()->CurrentLanguageCode(), "de");
    EXPECT_NE(TextUtils::GetLocalizedString("Setting-title"), englishTitle);

    bool isReloading = false;
    Upcalls::Get().releasePuzzleScene = [&] { isReloading = true; };
    // The list is destroyed while the reload is still under way, so the reload has to run on
    // something that outlives it.
    list.DestroyNow();
    // Stops at the release of the scene, or after 70 frames if the reload died with the list.
    for (int frame = 0; frame < 70 && !isReloading; ++frame) {
        RunFrames(1);
    }
    EXPECT_TRUE(isReloading) << "the reload must not end with the list";
}

TEST_F(SettingsTest, TheQuitPopupQuitsOnlyWhenToldTo) {
    Click(Open("QuitPanel"), "SafeArea/Bg/ContinueBtn");
    // Leaves time for the closing animation, after which the panel no longer counts as showing.
    RunSeconds(0.3);
    EXPECT_EQ(Panel::ShowingCount(), 0);
    EXPECT_FALSE(Runtime::IsQuitRequested());
    Click(Open("QuitPanel"), "SafeArea/Bg/QuitBtn");
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(SettingsTest, EveryWriteOfTheLanguageIsAnnouncedButNotOfTheSameLocale) {
    LocalizationManager& localization = *Managers::Localization();
    int changes = 0;
    localization.OnLanguageChanged.Connect({}, [&] { ++changes; });
    // Setting the locale it already has announces nothing; setting the language does, even though
    // it is English already. Hence one change from two calls.
    localization.SetCurrentLocale(localization.CurrentLocale());
    localization.SetCurrentLanguage(SystemLanguage::English);
    EXPECT_EQ(changes, 1);

    // The region is ignored for pt-BR, and a language the game does not offer falls back to
    // English.
    EXPECT_EQ(SystemLanguageExtension::ToSystemLanguage({"pt-BR"}), SystemLanguage::Portuguese);
    EXPECT_EQ(SystemLanguageExtension::ToSystemLanguage({"zh"}), SystemLanguage::English);
}

TEST(TextUtilsTest, EmailAddresses) {
    for (const char* good : {"a@b.c", "Ann_1-x@mail-2.example.org"}) {
        EXPECT_TRUE(TextUtils::VerifyEmailThroughRegular(good)) << good;
    }
    for (const char* bad :
         {"", "a@b", "@b.c", "a@b.", "a@.c", "a@b..c", "a.b@c.d", "a+b@c.d", "a@b@c.d", "a@b.c ", "é@b.c"}) {
        EXPECT_FALSE(TextUtils::VerifyEmailThroughRegular(bad)) << bad;
    }
}

}  // namespace
