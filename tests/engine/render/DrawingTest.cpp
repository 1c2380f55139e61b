#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/assets/Archive.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/device/WindowEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr glm::ivec2 SIZE{192, 256};
constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

MATCHER_P(LooksLike, color, "") {
    return glm::distance(arg, Vec3{color.ToVec4()}) < 0.06F;
}

/// The colours of a picture's pixels, rows from the top.
using Colours = std::vector<glm::u8vec3>;

Colours ColoursOf(const SpriteData& picture) {
    Colours colours;
    for (size_t first = 0; first < picture.pixels.size(); first += SpriteData::CHANNELS) {
        colours.emplace_back(picture.pixels[first], picture.pixels[first + 1], picture.pixels[first + 2]);
    }
    return colours;
}

/// What the window's framebuffer holds.
Colours WindowColours() {
    SpriteData picture{.width = SIZE.x, .height = SIZE.y};
    picture.pixels.resize(static_cast<size_t>(SIZE.x) * SIZE.y * SpriteData::CHANNELS);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    Colours colours = ColoursOf(picture);
    for (auto top = colours.begin(), end = colours.end(); end - top > SIZE.x; top += SIZE.x, end -= SIZE.x) {
        std::swap_ranges(top, top + SIZE.x, end - SIZE.x);
    }
    return colours;
}

void PushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

/// A level square of side 2, cut into cells x cells squares.
std::shared_ptr<Mesh> Sheet(int cells = 1) {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    const int side = cells + 1;
    for (int index = 0; index < side * side; ++index) {
        const Vec2 place = uv.emplace_back(Vec2(index % side, index / side) / static_cast<float>(cells));
        vertices.emplace_back(place.x * 2 - 1, 0, place.y * 2 - 1);
        if (place.x == 1 || place.y == 1) continue;
        triangles.insert(triangles.end(), {index, index + side, index + 1, index + side, index + side + 1, index + 1});
    }
    return Mesh::Create(vertices, uv, {}, triangles);
}

/// Its upper half is red and its lower half clear.
std::shared_ptr<Sprite> HalfRed() {
    SpriteData picture{.width = 1, .height = 100};
    for (int row = 0; row < picture.height; ++row) {
        picture.pixels.insert(picture.pixels.end(), {255, 0, 0, static_cast<uint8_t>(row < 50 ? 255 : 0)});
    }
    return std::make_shared<Sprite>("half", picture);
}

struct Spy : Drawable {
    Spy(std::string& drawn, char letter, bool overlay, int order)
        : log(drawn), name(letter), isOverlay(overlay), sortingOrder(order) {
        SetShown(true);
    }
    bool IsOverlay() const override { return isOverlay; }
    bool IsSeenBy(const Camera& /*camera*/) const override { return true; }
    int SortingOrder() const override { return sortingOrder; }
    Vec3 SortingPosition() const override { return Vec3{0}; }
    bool HidesScreen() const override { return hidesScreen; }
    void Draw(const DrawContext& /*context*/) override {
        log += name;
        if (onDraw) onDraw();
    }

    std::string& log;
    std::function<void()> onDraw;
    char name;
    bool isOverlay;
    int sortingOrder;
    bool hidesScreen = false;
};

/// A distant camera that looks down on a white ground, under a sun that throws shadows towards +x.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::SetSize(SIZE.x, SIZE.y);
        Graphics::Start();
        camera->Object().SetEulerAngles({60, 0, 0});
        camera->Object().SetPosition(-camera->Object().Forward() * 70.0F);
        camera->SetFieldOfView(20);
        light->Object().SetEulerAngles({45, 90, 0});
        ground->OwnMaterial().groundLayer = 1;
    }
    ~DrawingTest() override { Graphics::Shutdown(); }

    static Ref<MeshRenderer> Put(std::shared_ptr<Mesh> mesh, Vec3 position, float scale, Color color = {}) {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->SetPosition(position);
        object->SetLocalScale(scale);
        object->Add<MeshFilter>()->SetSharedMesh(std::move(mesh));
        const Ref<MeshRenderer> renderer = object->Add<MeshRenderer>();
        renderer->OwnMaterial().color = color;
        return renderer;
    }

    static Ref<SpriteRenderer> PutSprite(Vec3 position) {
        const Ref<SpriteRenderer> renderer = SceneObject::Create("Sprite")->Add<SpriteRenderer>();
        renderer->SetSprite(HalfRed());
        renderer->Object().SetPosition(position);
        renderer->Object().SetLocalScale({400, 4, 1});
        return renderer;
    }

    static SpriteData Shoot() {
        Graphics::Draw();
        return Graphics::ReadPixels();
    }

    Vec3 SeenAt(Vec3 world) const {
        const glm::ivec2 pixel = camera->WorldToScreenPoint(world);
        const SpriteData picture = Shoot();
        const size_t first = static_cast<size_t>((SIZE.y - 1 - pixel.y) * SIZE.x + pixel.x) * SpriteData::CHANNELS;
        return Vec3(picture.pixels.at(first), picture.pixels.at(first + 1), picture.pixels.at(first + 2)) / 255.0F;
    }

    Window window{{.size = SIZE, .isOffscreen = true}};
    Ref<Camera> camera = SceneObject::Create("Eye")->Add<Camera>();
    Ref<Light> light = SceneObject::Create("Sun")->Add<Light>();
    Ref<MeshRenderer> ground = Put(Sheet(), Vec3{0}, 150);
};

}  // namespace

TEST_F(DrawingTest, CopiesOfAMeshShareADrawCallAndKeepTheirColours) {
    const std::shared_ptr<Mesh> mesh = Sheet();
    Put(mesh, {-4, 1, 0}, 1, RED);
    Put(mesh, {0, 1, 0}, 1, RED)->SetPropertyBlock({.color = GREEN}, 0);
    Put(mesh, {500, 1, 0}, 1, RED);
    light->Settings() = {.intensity = 0, .shadowStrength = 0, .sky = {}};

    EXPECT_THAT(SeenAt({-4, 1, 0}), LooksLike(RED));
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
    EXPECT_EQ(Graphics::Stats().triangles, 6);
    EXPECT_THAT(SeenAt({0, 1, 0}), LooksLike(GREEN));
    EXPECT_EQ(Graphics::Stats().drawCalls, 0);
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunOnGroundsAndOnSolids) {
    const float sunlit = SeenAt({0, 0, 0}).r;
    const Ref<MeshRenderer> roof = Put(Sheet(), {-4, 4, 0}, 1.5F);
    roof->Object().SetLocalScale({-1.5F, 1.5F, 1.5F});
    for (const int layer : {1, 0}) {
        ground->OwnMaterial().groundLayer = layer;
        EXPECT_LT(SeenAt({0, 0, 0}).r, sunlit * 0.8F);
        EXPECT_NEAR(SeenAt({4, 0, 0}).r, sunlit, 0.01F);
        EXPECT_NEAR(SeenAt({-4, 4, 0}).r, sunlit, 0.01F);
    }
    roof->SetCastsShadows(false);
    EXPECT_NEAR(SeenAt({0, 0, 0}).r, sunlit, 0.01F);
}

TEST_F(DrawingTest, GroundLayersStackByNumberUnderWhatLiesOnThem) {
    Material& paint = Put(Sheet(), {0, -0.01F, 0}, 4)->OwnMaterial();
    paint.groundLayer = 3;
    paint.texture = HalfRed();
    paint.transparent = true;
    Put(Sheet(), {0, 0.01F, 0}, 6, GREEN)->OwnMaterial().groundLayer = 2;
    Put(Sheet(), {3, 0.01F, 3}, 1, BLUE);
    light->Settings() = {.intensity = 0, .sky = {}};

    EXPECT_THAT(SeenAt({0, 0, 2}), LooksLike(RED));
    EXPECT_THAT(SeenAt({0, 0, -2}), LooksLike(GREEN));
    EXPECT_THAT(SeenAt({3, 0, 3}), LooksLike(BLUE));
}

TEST_F(DrawingTest, SpritesSortByOrderThenAlongTheSortAxis) {
    ground->SetEnabled(false);
    camera->SetBackgroundColor(BLUE);
    const Ref<SpriteRenderer> low = PutSprite({0, 0, 0});
    const Ref<SpriteRenderer> high = PutSprite({0, 0.5F, 0});
    high->SetColor({0, 0, 0});
    EXPECT_THAT(SeenAt({0, -1, 0}), LooksLike(BLUE));
    EXPECT_THAT(SeenAt({0, 1.2F, 0}), LooksLike(Color(0, 0, 0)));

    camera->SetTransparencySortMode(Camera::SortMode::CustomAxis);
    camera->SetTransparencySortAxis(UP);
    EXPECT_THAT(SeenAt({0, 1.2F, 0}), LooksLike(RED));
    low->SetSortingOrder(-1);
    EXPECT_THAT(SeenAt({0, 1.2F, 0}), LooksLike(Color(0, 0, 0)));

    EXPECT_EQ(low->GetSprite()->AlphaAt({0.5F, 0.9F}), 1);
    EXPECT_EQ(low->GetSprite()->AlphaAt({0.5F, 0.1F}), 0);
}

TEST_F(DrawingTest, OverlaysComeLastAndMayHideTheCameras) {
    std::string drawn;
    Spy top(drawn, 'd', true, 5);
    const Spy overlay(drawn, 'c', true, -9);
    const Spy front(drawn, 'b', false, 2);
    const Spy back(drawn, 'a', false, 1);
    Graphics::Draw();
    top.hidesScreen = true;
    Graphics::Draw();
    EXPECT_EQ(drawn, "abcdcd");
}

TEST_F(DrawingTest, PicturesNewToAFrameBeginToUnpackBeforeAnythingIsDrawn) {
    // So that they unpack side by side, rather than each one as it is bound.
    const Ref<SpriteRenderer> sign = PutSprite({0, 2, 0});
    std::string drawn;
    Spy first(drawn, 'a', false, -1);
    std::optional<uint32_t> seen;
    first.onDraw = [&] { seen = sign->GetSprite()->GetTexture().Version(); };
    const uint32_t before = sign->GetSprite()->GetTexture().Version();
    Graphics::Draw();
    ASSERT_EQ(drawn, "a");
    EXPECT_NE(seen, before);
}

TEST_F(DrawingTest, PicturesThatACoverHidesUnpackAndMoveToGlBeforeTheyShow) {
    const Ref<SpriteRenderer> sign = PutSprite({0, 2, 0});
    std::string drawn;
    Spy curtain(drawn, 'c', true, 0);
    curtain.hidesScreen = true;
    const Spy behind(drawn, 'b', false, 0);
    const uint32_t before = sign->GetSprite()->GetTexture().Version();
    Graphics::Draw();
    EXPECT_EQ(drawn, "c");
    EXPECT_NE(sign->GetSprite()->GetTexture().Version(), before);

    // What has unpacked moves to GL within the time given, a small picture unpacking there and then.
    int unpacked = 0;
    const SpriteData pixel{.width = 1, .height = 1, .pixels = {1, 2, 3, 4}};
    const Texture waiting(pixel, [&] { return ++unpacked, pixel; });
    std::optional<Texture> dropped{std::in_place, pixel, [&] { return ++unpacked, pixel; }};
    waiting.Prepare(Texture::Detail::Full);
    dropped->Prepare(Texture::Detail::Full);
    dropped.reset();
    Texture::UploadUnpacked(std::chrono::seconds(0));
    EXPECT_EQ(unpacked, 0);
    Texture::UploadUnpacked(std::chrono::seconds(1));
    EXPECT_EQ(unpacked, 1);
    waiting.Bind();
    EXPECT_EQ(unpacked, 1);

    // A frame whose update has taken its time, as one that builds a new scene does, leaves them for the next.
    const Texture late(pixel, [&] { return ++unpacked, pixel; });
    late.Prepare(Texture::Detail::Full);
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    Graphics::Draw();
    EXPECT_EQ(unpacked, 1);
}

TEST_F(DrawingTest, AKeptPictureIsAlwaysWhatAFreshOneWouldBe) {
    const std::shared_ptr<Mesh> body = Archive::OpenShipped("cars")->Load<Mesh>("body_1");
    const Ref<MeshRenderer> car = Put(body, {-3, 0, -6}, 1, RED);
    const Ref<MeshRenderer> parked = Put(body, {-0.8F, 0, 0}, 1, BLUE);
    const Ref<MeshRenderer> terrace = Put(Sheet(30), {0, 0.3F, 3}, 5, GREEN);
    const Ref<MeshRenderer> glass = Put(Sheet(), {-3, 5, 0}, 2, BLUE.WithAlpha(0.5F));
    const Ref<SpriteRenderer> sign = PutSprite({-3, 2, 0});
    const Ref<ParticleSystem> exhaust = car->Object().Add<ParticleSystem>();
    exhaust->Settings() = {.loop = true, .rate = 30, .space = ParticleSettings::Space::World, .speed = {6}};

    const auto drive = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            car->Object().SetPosition(car->Object().Position() + FORWARD * 0.03F);
            RunFrames(1);
            Graphics::Draw();
        }
    };
    const std::function<void()> changes[] = {
        [&] { drive(300); },
        [&] { parked->SetPropertyBlock({.color = GREEN, .glossiness = 1}, 0); },
        [&] {
            parked->Object().SetPosition({-12, 9, 0});
        },
        [&] { parked->Object().DestroyNow(); },
        [&] { glass->SetSortingOrder(-1); },
        [&] { sign->SetFlipY(true); },
        [&] { terrace->OwnMaterial().unlit = true; },
        [&] { terrace->SetCastsShadows(false); },
        [&] { exhaust->Clear(); },
        [&] {
            light->Object().SetEulerAngles({30, -60, 0});
        },
        [&] { drive(5); },
        [&] { camera->SetFieldOfView(25); },
    };
    SpriteData before = Shoot();
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        const SpriteData kept = Shoot();
        Graphics::Start();
        const SpriteData fresh = Shoot();
        EXPECT_TRUE(std::ranges::equal(kept.pixels, fresh.pixels, [](int a, int b) { return std::abs(a - b) <= 2; }));
        EXPECT_FALSE(fresh == before);
        before = fresh;
    }
}

TEST_F(DrawingTest, SpritesFarApartAreDrawnAgainInTheirTilesAndWhatLiesBetweenStays) {
    ground->SetEnabled(false);
    camera->SetBackgroundColor(BLUE);
    const Ref<SpriteRenderer> between = PutSprite({0, 0, 0});
    between->Object().SetLocalScale({400, 100, 1});
    const Ref<SpriteRenderer> low = PutSprite({-4, -12, 0});
    const Ref<SpriteRenderer> high = PutSprite({4, 12, 0});
    Shoot();
    low->Object().SetPosition({-3, -12, 0});
    high->SetColor({0, 1, 0});
    const SpriteData kept = Shoot();
    Graphics::Start();
    EXPECT_TRUE(kept == Shoot());
    EXPECT_THAT(SeenAt({0, 1, 0}), LooksLike(RED));
}

TEST_F(DrawingTest, TheWindowIsGivenEachChangedFrameAndAgainWheneverItLostIt) {
    const Rect whole{0, 0, static_cast<float>(SIZE.x), static_cast<float>(SIZE.y)};
    const Ref<MeshRenderer> mover = Put(Sheet(), {-3, 1, 0}, 1, RED);
    ASSERT_TRUE(Graphics::Draw(whole, SIZE));
    EXPECT_EQ(WindowColours(), ColoursOf(Graphics::ReadPixels()));

    // Only the part of the frame around the square is drawn again, and the window still gets all of it.
    mover->Object().SetPosition({2, 1, 1});
    ASSERT_TRUE(Graphics::Draw(whole, SIZE));
    const Colours moved = WindowColours();
    EXPECT_EQ(moved, ColoursOf(Graphics::ReadPixels()));
    EXPECT_FALSE(Graphics::Draw(whole, SIZE));

    for (const SDL_WindowEventID kind :
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SIZE_CHANGED,
          SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_DISPLAY_CHANGED}) {
        SCOPED_TRACE(kind);
        PushWindowEvent(kind);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        ASSERT_TRUE(Graphics::Draw(whole, SIZE, PumpWindowEvents(window)));
        EXPECT_EQ(WindowColours(), moved);
    }
    PushWindowEvent(SDL_WINDOWEVENT_MOVED);
    EXPECT_FALSE(Graphics::Draw(whole, SIZE, PumpWindowEvents(window)));

    // A frame of a new size, in the lower left of the window with black around it.
    const glm::ivec2 half = SIZE / 2;
    Screen::SetSize(half.x, half.y);
    const bool isShown = Graphics::Draw({0, 0, static_cast<float>(half.x), static_cast<float>(half.y)}, SIZE);
    const Colours shown = WindowColours();
    const Colours frame = ColoursOf(Graphics::ReadPixels());
    Screen::SetSize(SIZE.x, SIZE.y);
    ASSERT_TRUE(isShown);
    for (int row = 0; row < SIZE.y; ++row) {
        for (int column = 0; column < SIZE.x; ++column) {
            const bool isInside = column < half.x && row >= SIZE.y - half.y;
            const glm::u8vec3 expected =
                isInside ? frame[static_cast<size_t>((row - (SIZE.y - half.y)) * half.x + column)] : glm::u8vec3{0};
            ASSERT_EQ(shown[static_cast<size_t>(row * SIZE.x + column)], expected) << column << ", " << row;
        }
    }
}
