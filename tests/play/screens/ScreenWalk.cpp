/*
 * Brings screens up, audits them and remembers their texts. `SetUp` launches the game for the
 * language and display of the run and loads that language's strings. `Look` waits and settles
 * before `Audit`, which reports faults and adds the texts to `_seenTexts`. `UnseenKeys` searches
 * that record, so its answer means something only after the walk.
 */
#include "play/screens/ScreenWalk.h"

#include <cstdlib>

#include <fmt/core.h>

#include "drive/ObjectPaths.h"
#include "engine/ui/Text.h"
#include "play/screens/ScreenAudit.h"
#include "play/screens/StringTable.h"

using Drive::FindOnScreen;

void ScreenWalk::SetUp() {
    const auto& [language, display] = GetParam();
    SetSettings({{"remote_config", {{"rate_interval", "0"}}}});
    LaunchHere({.launch = {.size = display.size}, .notch = display.notch, .language = language, .region = "FR"});
    _table = StringTable(language);
}

void ScreenWalk::Look(const std::string& name, const std::string& path, double settleSeconds) {
    Do("until " + path + " 30");
    Drive::RunSeconds(settleSeconds);
    Audit(name, path);
    if (const char* folder = std::getenv("KESTRANE_PICTURES")) {
        const auto& [language, display] = GetParam();
        Do(fmt::format("shot {}/{}-{}-{:02}-{}.png", folder, language, display.name, ++_pictureCount, name));
    }
}

void ScreenWalk::LookWithEach(const std::string& path, const std::string& label, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        FindOnScreen(label).object->Require<Engine::Text>()->SetKey(key);
        Audit(key, path);
    }
}

void ScreenWalk::LookAtSpare(const std::string& popup) {
    Do("open " + popup);
    Look(popup, popup);
    Remove(popup);
}

void ScreenWalk::Remove(const std::string& path) {
    FindOnScreen(path).object->Destroy();
    Drive::RunFrame();
}

void ScreenWalk::Audit(const std::string& name, const std::string& path) {
    const Engine::Ref<Engine::SceneObject> screen = FindOnScreen(path).object;
    for (const std::string& fault : ScreenAudit::Faults(screen)) {
        // Does not stop the test, so one walk gathers the faults of later screens too.
        ADD_FAILURE() << name << ": " << fault;
    }
    for (const Engine::PlacedObject& placed : Engine::ListInterfaceObjects()) {
        const auto text = placed.object->Get<Engine::Text>();
        // The zero byte marks where a text starts.
        if (text && Drive::IsWithin(placed.object, screen)) _seenTexts += '\0' + text->GetText();
    }
}

std::vector<std::string> ScreenWalk::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : _table) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> ScreenWalk::UnseenKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : _table) {
        // A text is matched up to its first placeholder, as the filled value is unknown: `Level
        // {0}` is looked for as `Level ` right after a zero byte, that is, at the start of a shown
        // text. With the placeholder in front, `{0} cars` is looked for as ` cars` anywhere.
        const std::string opening =
            text.starts_with('{') ? text.substr(text.find('}') + 1) : '\0' + text.substr(0, text.find('{'));
        if (_seenTexts.find(opening) == std::string::npos) keys.push_back(key);
    }
    return keys;
}
