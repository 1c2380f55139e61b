#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

class Properties;
class Sprite;

/// What a surface looks like. The fields are its settings too, and a copy is a new material with the same name.
///
/// Renderers of one mesh are drawn together when their materials differ in no more than colour, glossiness and
/// metallic.
class Material : public Asset {
public:
    static constexpr std::string_view SUFFIX = ".mat";

    explicit Material(std::string name = {}) : Asset(std::move(name)) {}
    explicit Material(const AssetSource& source);
    void Configure(const Properties& settings);

    static bool HasProperty(int id) { return id >= PropertyId::COLOR && id <= PropertyId::METALLIC; }
    /// 0 for an id that is not a number's.
    float GetFloat(int id) const;
    void SetFloat(int id, float value);

    /// Multiplies the vertex colours and the texture. An alpha below 1 makes the surface transparent.
    Color color;
    float glossiness = 0;  ///< 0 to 1.
    float metallic = 0;    ///< 0 to 1.
    std::shared_ptr<Sprite> texture;
    /// How often the texture repeats; its sprite must be one that does.
    Vec2 textureScale{1};
    /// Whether the texture's alpha counts. A mesh that is transparent all over casts no shadow.
    bool transparent = false;
    bool unlit = false;
    bool receiveShadows = true;
    /// From 1 up for flat things that lie on the ground. A higher layer covers a lower one whatever their heights, so
    /// they never flicker. They cast no shadow, take the softest ones and are the cheapest surfaces to draw: every
    /// large one should have a layer.
    int groundLayer = 0;
};

}  // namespace Engine
