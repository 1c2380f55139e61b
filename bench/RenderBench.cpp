#include <array>

#include <benchmark/benchmark.h>

#include "engine/assets/Archive.h"
#include "engine/assets/SpriteData.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mipmaps.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Template.h"
#include "support/BareGround.h"
#include "support/BenchScreen.h"

using namespace Engine;

namespace {

constexpr Vec2 BAY{2.1F, 4.2F};
/// Room for the road on both sides of the lot.
constexpr float LOT_MARGIN = 10;

/// Cars parked on the bare ground.
class CarPark {
public:
    explicit CarPark(int carCount)
        : _columns(static_cast<int>(std::sqrt(carCount + 1) * 1.2)),
          _ground(static_cast<float>(_columns) * BAY.x + LOT_MARGIN) {
        RegisterRenderComponents();
        for (int index = 0; index < carCount; ++index) {
            AddCar(index, carCount);
        }
    }

    void Spoil() const { _ground.Spoil(); }

    /// Rocks cars all over the lot.
    void Move(int count) {
        _nudge = -_nudge;
        for (int index = 0; index < count; ++index) {
            SceneObject& car = *_cars[index * _cars.size() / count];
            car.SetPosition(car.Position() + FORWARD * _nudge);
        }
    }

private:
    void AddCar(int index, int carCount) {
        const std::array names{"Car2x3", "Car2x4"};
        const Ref<SceneObject> car = _archive->Load<Template>(names.at(index % names.size()))->Instantiate();
        const Vec2 bay = Vec2(index % _columns, index / _columns) - Vec2(_columns - 1, carCount / _columns) / 2.0F;
        car->SetPosition({bay.x * BAY.x, 0, bay.y * BAY.y});
        const Color paint = _paints[index % _paints.size()]->color;
        car->Child<MeshRenderer>("body")->SetPropertyBlock({.color = paint}, 0);
        _cars.push_back(car);
    }

    std::shared_ptr<Archive> _archive = Archive::OpenShipped("cars");
    std::vector<std::shared_ptr<Material>> _paints = Archive::OpenShipped("car_body_colors.skin3")->LoadAll<Material>();
    int _columns;
    BareGround _ground;
    std::vector<Ref<SceneObject>> _cars;
    float _nudge = 0.1F;
};

void Render(benchmark::State& state, int cars, int moving, bool isWhole) {
    BenchScreen screen;
    CarPark park(cars);
    screen.Draw();
    for ([[maybe_unused]] auto frame : state) {
        if (isWhole) park.Spoil();
        park.Move(moving);
        screen.Draw();
    }
    state.counters["draw_calls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}

// Every pixel drawn in every frame. The first is the floor, which the game's frame times are set against.
BENCHMARK_CAPTURE(Render, Floor, 0, 0, true)->Apply(AsFrameTime);
BENCHMARK_CAPTURE(Render, 20CarsWhole, 20, 0, true)->Apply(AsFrameTime);
BENCHMARK_CAPTURE(Render, 85CarsWhole, 85, 0, true)->Apply(AsFrameTime);

// As in play, where only what has changed is drawn.
BENCHMARK_CAPTURE(Render, 20CarsThreeMoving, 20, 3, false)->Apply(AsFrameTime);
BENCHMARK_CAPTURE(Render, 85CarsAtRest, 85, 0, false)->Apply(AsFrameTime);
BENCHMARK_CAPTURE(Render, 85CarsThreeMoving, 85, 3, false)->Apply(AsFrameTime);
BENCHMARK_CAPTURE(Render, 85CarsTenMoving, 85, 10, false)->Apply(AsFrameTime);
BENCHMARK_CAPTURE(Render, 85CarsAllMoving, 85, 85, false)->Apply(AsFrameTime);

/// A picture as large as the shop's, whose sides halve by averages of four where they are even and by blends where
/// they are odd.
void Mipmaps(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    const SpriteData picture{
        .width = width,
        .height = height,
        .pixels = std::vector<uint8_t>(static_cast<size_t>(width) * height * SpriteData::CHANNELS, uint8_t{255})};
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(MakeMipmaps(picture));
    }
}
BENCHMARK(Mipmaps)->Args({540, 420})->Args({541, 421})->Unit(benchmark::kMillisecond);

}  // namespace
