#include <array>

#include <benchmark/benchmark.h>

#include "engine/assets/Archive.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace Engine;

namespace {

constexpr glm::ivec2 SCREEN_SIZE{540, 960};
constexpr float CAMERA_PITCH = 60;
constexpr float CAMERA_DISTANCE = 70;
constexpr Vec2 BAY{2.1F, 4.2F};
/// Room for the road on both sides of the lot.
constexpr float LOT_MARGIN = 10;

/// A lit ground that fills the screen, with cars parked on it.
class CarPark {
public:
    explicit CarPark(int carCount) : _columns(static_cast<int>(std::sqrt(carCount + 1) * 1.2)) {
        Screen::SetSize(SCREEN_SIZE.x, SCREEN_SIZE.y);
        RegisterRenderComponents();
        Graphics::Start();
        AddCamera();
        AddGround();
        for (int index = 0; index < carCount; ++index) {
            AddCar(index, carCount);
        }
    }

    ~CarPark() {
        Scene::Clear();
        Graphics::Shutdown();
    }

    /// Makes the next frame draw every pixel again, as if nothing had been kept but the shadows.
    static void Spoil() {
        const Ref<Camera> camera = Camera::Main();
        camera->SetBackgroundColor({1 - camera->BackgroundColor().r, 0, 0});
    }

    /// Rocks cars all over the lot.
    void Move(int count) {
        _nudge = -_nudge;
        for (int index = 0; index < count; ++index) {
            SceneObject& car = *_cars[index * _cars.size() / count];
            car.SetPosition(car.Position() + FORWARD * _nudge);
        }
    }

    void Draw() const {
        Graphics::Draw(_window.Viewport());
        Graphics::Finish();
    }

private:
    void AddCamera() const {
        const Ref<SceneObject> eye = SceneObject::Create("Camera");
        eye->SetEulerAngles({CAMERA_PITCH, 0, 0});
        eye->SetPosition(-eye->Forward() * CAMERA_DISTANCE);
        const float height = (static_cast<float>(_columns) * BAY.x + LOT_MARGIN) / Screen::Aspect();
        eye->Add<Camera>()->SetFieldOfView(glm::degrees(2 * std::atan(height / 2 / CAMERA_DISTANCE)));
    }

    static void AddGround() {
        const std::array<Vec3, 4> corners{{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}};
        const Ref<SceneObject> ground = SceneObject::Create("Ground");
        ground->SetLocalScale(CAMERA_DISTANCE * 2);
        ground->Add<MeshFilter>()->SetSharedMesh(Mesh::Create(corners, {}, {}, std::array{0, 2, 1, 2, 3, 1}));
        Material& material = ground->Add<MeshRenderer>()->OwnMaterial();
        material.color = Color::FromRgba(0xB4BCC8FF);
        material.groundLayer = 1;
    }

    void AddCar(int index, int carCount) {
        const std::array names{"Car2x3", "Car2x4"};
        const Ref<SceneObject> car = _archive->Load<Template>(names.at(index % names.size()))->Instantiate();
        const Vec2 bay = Vec2(index % _columns, index / _columns) - Vec2(_columns - 1, carCount / _columns) / 2.0F;
        car->SetPosition({bay.x * BAY.x, 0, bay.y * BAY.y});
        const Color paint = _paints[index % _paints.size()]->color;
        car->Child<MeshRenderer>("body")->SetPropertyBlock({.color = paint}, 0);
        _cars.push_back(car);
    }

    Window _window{{.size = SCREEN_SIZE, .isOffscreen = true}};
    std::shared_ptr<Archive> _archive = Archive::OpenShipped("cars");
    std::vector<std::shared_ptr<Material>> _paints = Archive::OpenShipped("car_body_colors.skin3")->LoadAll<Material>();
    int _columns;
    std::vector<Ref<SceneObject>> _cars;
    float _nudge = 0.1F;
};

void Render(benchmark::State& state, int cars, int moving, bool isWhole) {
    CarPark park(cars);
    park.Draw();
    for ([[maybe_unused]] auto frame : state) {
        if (isWhole) CarPark::Spoil();
        park.Move(moving);
        park.Draw();
    }
    state.counters["draw_calls"] = Graphics::Stats().drawCalls;
    state.counters["triangles"] = Graphics::Stats().triangles;
}

/// The software renderer works on many threads, so the time that counts is the wall's.
void AsFrameTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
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

}  // namespace
