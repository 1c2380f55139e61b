#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "play/results/ResultTest.h"

/// A screen to hold the game in, in pixels.
struct Display {
    const char* name;
    glm::ivec2 size;
    std::array<int, 2> notch{};
};

/// A walk through the game in one language and on one display, that audits each screen on its way.
///
/// With KESTRANE_PICTURES set to a folder, it leaves a picture of each there, as LANGUAGE-DISPLAY-NUMBER-NAME.png.
class ScreenWalk : public ResultTest, public testing::WithParamInterface<std::tuple<const char*, Display>> {
protected:
    /// A fresh install, in a country that is asked for consent.
    void SetUp() override;

    /// Lets the screen at that path arrive and come to rest, and audits it.
    void Look(const std::string& name, const std::string& path, double settleSeconds = 0.4);
    /// Audits it again with each of these texts in one of its labels, as chance or another building would put there.
    void LookWithEach(const std::string& path, const std::string& label, const std::vector<std::string>& keys);
    /// For a popup of `common` that nothing opens, or only a server.
    void LookAtSpare(const std::string& popup);
    void Remove(const std::string& path);

    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    /// Those whose text no audited screen has shown so far.
    std::vector<std::string> UnseenKeys() const;

private:
    void Audit(const std::string& name, const std::string& path);

    std::map<std::string, std::string> _table;
    std::string _seenTexts;
    int _pictureCount = 0;
};
