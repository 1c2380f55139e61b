/*
 * Checks which colour a car's body receives when it is dressed from a template car. The helpers
 * build small cars out of parts with a renderer, and Dress runs several through the skin and reads
 * each colour back from the body's property block. The colour records are shared by all the cars,
 * so the turn moves on from one car, and from one call of Dress, to the next.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "skins/cars/CarMeshSkin.h"
#include "skins/catalogue/CarSkinData.h"
#include "skins/catalogue/SkinCatalogue.h"
#include "skins/materials/MaterialCompEx.h"
#include "support/EngineTest.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Kestrane::Script::Game::CarMeshSkin;
using testing::ElementsAre;

class CarMeshSkinTest : public EngineTest {
protected:
    /// The records are the process's, and these tests move their turn of colours and change their limits.
    ~CarMeshSkinTest() override { SkinCatalogue::S_Destroy(); }

    static SceneObject& Part(std::string name, std::string material, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> part = SceneObject::Create(std::move(name), parent);
        part->Add<Engine::MeshFilter>();
        part->Add<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>(std::move(material)));
        return *part;
    }

    static SceneObject& Car(std::string bodyMaterial = "body") {
        SceneObject& car = Part("Car", "rubber");
        Part("body", std::move(bodyMaterial), car);
        return car;
    }

    /// The names of the colours that so many cars take, one after the other.
    std::vector<std::string> Dress(int cars, int level, const std::string& bodyMaterial = "body") {
        // Each round dresses a new car from a new template, so only the shared records carry
        // anything over. The given material goes to the template's body, not to the car's.
        std::vector<std::string> names;
        for (int count = 0; count < cars; ++count) {
            CarMeshSkin car(Car());
            car.PuzzleIndex = level;
            car.SetBodySkinData(&colors);
            car.UpdateSkin(CarMeshSkin(Car(bodyMaterial)));
            names.push_back(NameOf(car.BodyMeshComp.MeshRenderer()->GetPropertyBlock(0).color));
        }
        return names;
    }

    std::string NameOf(std::optional<Engine::Color> color) {
        for (const auto& record : colors.BodyColorMats()) {
            if (record->OrgColor() == color) return record->OrgName();
        }
        // No record has this colour, or the block holds none: the body was left as it was.
        return "own";
    }

    // This must stay above the next member, which binds to a part of it. The cast throws if the
    // first record of the catalogue has another type.
    CarSkinData& family = dynamic_cast<CarSkinData&>(*SkinCatalogue::Of(SkinType::Car).front());
    BodySkinData& colors = family.BodySkinDataIns;
};

TEST_F(CarMeshSkinTest, CarsTakeTheColoursInTurnAndStartAgainAfterAReset) {
    // Dressing as many cars as there are colours brings the turn round once, so the next three
    // begin at the first colour again. Without the reset, the car after them would not get
    // color_1.
    Dress(static_cast<int>(colors.BodyColorMats().size()), 1);
    EXPECT_THAT(Dress(3, 1), ElementsAre("color_1", "color_2", "color_3"));
    family.ResetResettable(false);
    EXPECT_THAT(Dress(1, 1), ElementsAre("color_1"));
}

TEST_F(CarMeshSkinTest, TheFirstLevelHasOnlyTwoColours) {
    EXPECT_THAT(Dress(3, 0), ElementsAre("color_1", "color_2", "color_1"));
}

TEST_F(CarMeshSkinTest, WithoutAColourToGiveTheBodyKeepsItsOwnAndNothingIsLogged) {
    // The limit applies at level 0 and names no existing colour, so there is nothing to give. The
    // template's material is not called body either, but that must not be reported here.
    colors.LimitedColorNames = {"no_such_color"};
    EXPECT_THAT(Dress(1, 0, "livery"), ElementsAre("own"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(CarMeshSkinTest, FaultyTemplatesAreLoggedAndUsedAsFarAsTheyGo) {
    // At level 1 there is a colour to give but no material called body to take it, which logs the
    // first of the errors below.
    EXPECT_THAT(Dress(1, 1, "livery"), ElementsAre("own"));

    CarMeshSkin car(Car());
    // This template has no body child, which accounts for the other two errors; the tyres must be
    // dressed all the same.
    car.UpdateSkin(CarMeshSkin(Part("Cart", "wood")));
    EXPECT_FALSE(car.TireMeshComp.MeshRenderer()->GetPropertyBlock(0).IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("can't find material body in Skin3 of Car, need artist fix",
                                          "No 'body' for car Cart", "empty go"));
}

}  // namespace
