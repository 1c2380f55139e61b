/*
 * Dresses a car by copying the tyres and then the body from a template car. The body's colour
 * comes from the skin data, and the sets that were painted are remembered so that later repaints
 * reach the same materials.
 */
#include "skins/cars/CarMeshSkin.h"

#include "engine/core/Log.h"
#include "skins/cars/BodySkinData.h"
#include "skins/materials/MaterialCompEx.h"

namespace Kestrane::Script::Game {
namespace {

Engine::Ref<Engine::SceneObject> FindBody(const Engine::SceneObject& car) {
    const Engine::Ref<Engine::SceneObject> body = car.Find(BodySkinData::NAME_BODY);
    if (!body) Engine::Log::Error("No 'body' for car {}", car.Name());
    return body;
}

}  // namespace

// Without a "body" child the body part stays empty, and UpdateSkin then stops after the tyres. The
// car's own object needs both a mesh filter and a renderer, as the tyres are copied unchecked.
CarMeshSkin::CarMeshSkin(Engine::SceneObject& go) : TireMeshComp(go, true), BodyMeshComp(FindBody(go), true) {}

void CarMeshSkin::UpdateSkin(const CarMeshSkin& other) {
    // Cleared first, so that an early return leaves no indexes from the previous skin for a
    // repaint to use.
    _colorSetList.clear();
    TireMeshComp.UpdateFrom(other.TireMeshComp);
    if (!BodyMeshComp.CanDraw() || !other.BodyMeshComp.CanDraw()) return;

    std::span<const Utils::ColorSet> sets;
    // Asking for the sets already uses up the skin's next colour, even if the material is then not
    // found.
    if (_bodyData != nullptr) sets = _bodyData->GetCurColorSets(PuzzleIndex);
    const int found = BodyMeshComp.UpdateFrom(other.BodyMeshComp, sets, /*dontFindIfNoColorSet=*/true);
    for (const Utils::ColorSet& set : BodyMeshComp.ColorSetter().ColorSets()) {
        if (found == std::ssize(sets)) {
            _colorSetList.push_back(set.Clone());
        } else {
            Engine::Log::Error("can't find material {} in Skin{} of {}, need artist fix", set.MatName,
                               _bodyData->SkinIndex, TireMeshComp.Go()->Name());
        }
    }
}

void CarMeshSkin::ChangeBodyColorProperty(std::optional<Engine::Color> color) const {
    if (!color) return;
    for (const Utils::ColorSet& set : _colorSetList) {
        // The index was noted while painting, so before a successful UpdateSkin there is nothing
        // to repaint.
        BodyMeshComp.ColorSetter().ChangeColorProperty(*color, set.FoundedIndex);
    }
}

void CarMeshSkin::UpdateToLimitedColor() const {
    const BodySkinData::ColorRecord color = _bodyData != nullptr ? _bodyData->GetLimitedBodyColor() : nullptr;
    if (color) ChangeBodyColorProperty(color->OrgColor());
}

}  // namespace Kestrane::Script::Game
