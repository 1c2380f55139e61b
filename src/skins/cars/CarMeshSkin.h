#pragma once

#include <optional>
#include <vector>

#include "skins/cars/MeshCompEx.h"

class BodySkinData;

namespace Kestrane::Script::Game {

/// The look of one car: the tyres on its own object and the body on its child "body". A car takes on a skin by copying
/// from another of these, made over the skin's template car.
class CarMeshSkin {
public:
    explicit CarMeshSkin(Engine::SceneObject& go);

    MeshCompEx TireMeshComp;
    MeshCompEx BodyMeshComp;
    /// The global index of the car's level, which may limit its colours.
    std::optional<int> PuzzleIndex;

    /// Without any, the body keeps the colours that it is copied with.
    void SetBodySkinData(BodySkinData* bodyData) { _bodyData = bodyData; }
    /// Copies the other's meshes, and paints the body in the skin's next colour.
    void UpdateSkin(const CarMeshSkin& other);

    void ChangeBodyColorProperty(std::optional<Engine::Color> color) const;
    /// Repaints the body in the next of the skin's limited colours.
    void UpdateToLimitedColor() const;

private:
    BodySkinData* _bodyData = nullptr;  ///< The catalogue's, which outlives every car.
    std::vector<Utils::ColorSet> _colorSetList;
};

}  // namespace Kestrane::Script::Game
