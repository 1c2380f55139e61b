#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "shell/Utils.h"

/// Copies of an interface effect that is shown over points of the scene. One that has finished is used again.
///
/// `Player` is the component on the template's root that plays the effect.
template <class Player>
class EffectPool {
public:
    EffectPool() = default;
    EffectPool(std::string_view templateName, Engine::Ref<Engine::SceneObject> layer)
        : _templateName(templateName), _layer(layer) {}

    /// An idle copy, placed over the point, for the caller to play.
    Player& TakeAt(Engine::Vec3 worldPosition) {
        Player& player = FindIdle();
        player.Object().SetLocalPosition(Utils::ConvertWorldPosToUIPos(worldPosition, *_layer));
        return player;
    }

private:
    Player& FindIdle() {
        const auto idle = std::ranges::find_if(_players, [](const auto& player) { return !player->IsPlaying(); });
        if (idle != _players.end()) return **idle;
        return *_players.emplace_back(
            Utils::InstantiateFromCommonAb(_templateName, _layer)->template Require<Player>());
    }

    std::string _templateName;
    Engine::Ref<Engine::SceneObject> _layer;
    std::vector<Engine::Ref<Player>> _players;
};
