#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

/// Lays sprites out on the isometric board. A place is `[x, z]`, as in the models that the sprites are rendered from:
/// x runs up to the right, and z up to the left.
///
/// Settings:
/// - `grid`: the object whose own space is that ground.
/// - `pixelsPerUnit`, `sortingOrder`: as for each sprite. Within one order the lower covers the
///   higher.
/// - `pieces`: a list of `{sprite: NAME, at: [places]}`.
/// - `lines`, `step` and `sprites`: a network, such as streets. Each line is a list of places, joined along the axes by
///   a tile every `step`. A tile's sprite is the one filed under the sides that it joins: `ns`, `nes`, `ew`, with n for
///   +z and e for +x. Each kind is drawn in one go, over those listed before it, and takes a sorting order of its own.
class TileLayer : public Engine::Component {
private:
    struct Piece {
        std::shared_ptr<Engine::Sprite> sprite;
        std::vector<Engine::Vec2> at;
        int orderOffset = 0;

        void Configure(const Engine::Properties& settings);
    };

    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void ReadNetwork(const Engine::Properties& settings);

    Engine::Ref<Engine::SceneObject> _grid;
    float _pixelsPerUnit = 1;
    int _sortingOrder = 0;
    std::vector<Piece> _pieces;
};
