#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Template;
}

/// A full-screen house ad. It takes every touch, and stays until "CloseBtn" is tapped.
///
/// Settings: `spots`, a list of `{template: NAME}`: what it advertises, each made under "Stage" in its turn.
class HouseAd : public Engine::Component {
public:
    enum class Kind { Card, Video };

    static constexpr int VIDEO_SECONDS = 5;

    /// `turn` counts the ads that came before.
    void Show(Kind kind, int turn);

    /// A video has run to its end.
    Engine::Signal<> OnRewarded;
    Engine::Signal<> OnClosed;

private:
    void Configure(const Engine::Properties& settings) override;
    Engine::Sequence CountDown();
    void Close();

    std::vector<std::shared_ptr<const Engine::Template>> _spots;
};
