#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace Engine {

/// Chooses clips by parameters. A trigger starts, in the next update, the first clip whose integers all match.
///
/// Settings: `states`, each as `{trigger: Play, when: {HitState: 0}, clip: hit_top}`.
class Animator : public ClipPlayer {
public:
    /// The number by which a parameter is set.
    static int ParameterId(std::string_view name);

    void SetTrigger(int parameter) { _triggers.insert(parameter); }
    void SetInteger(int parameter, int value) { _integers[parameter] = value; }

private:
    struct State {
        int trigger = 0;
        std::map<int, int> integers;
        std::shared_ptr<const Clip> clip;

        void Configure(const Properties& settings);
    };

    void Configure(const Properties& settings) override;
    void OnUpdate() override;
    bool IsCalledFor(const State& state);

    std::vector<State> _states;
    std::set<int> _triggers;
    std::map<int, int> _integers;
};

}  // namespace Engine
