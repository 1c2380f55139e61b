#include "engine/render/passes/FramePainter.h"

#include <algorithm>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Roster.h"

namespace Engine {
namespace {

/// Sinks the ground by a hair, under anything else that lies at its height.
constexpr float GROUND_SLOPE_BIAS = 0.1F;
constexpr float GROUND_CONSTANT_BIAS = 4;

/// Keeps equals in their order of arrival and, unlike a stable sort, allocates nothing.
template <class T, class Rank>
void InsertRanked(std::vector<T*>& list, T* item, Rank rank) {
    list.insert(std::ranges::upper_bound(list, std::invoke(rank, item), {}, rank), item);
}

bool SeesMeshes(const Camera* camera) {
    return std::ranges::any_of(Roster<MeshRenderer>(),
                               [&](const MeshRenderer* mesh) { return camera->Sees(mesh->Object().GetLayer()); });
}

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, 1);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

Mat4 FromScreen(Vec2 size) {
    return {Vec4{2 / size.x, 0, 0, 0}, Vec4{0, 2 / size.y, 0, 0}, Vec4{0}, Vec4{-1, -1, 0, 1}};
}

}  // namespace

void FramePainter::Draw(glm::ivec2 size) {
    if (!_frame || _frame->Size() != size) {
        _frame.emplace(size, Surface::Kind::Plain);
        _antialiased.reset();
        _shadows.reset();
    }

    _overlays.clear();
    for (Drawable* drawable : Roster<Drawable>()) {
        if (drawable->IsOverlay()) InsertRanked(_overlays, drawable, &Drawable::SortingOrder);
    }
    _cameras.clear();
    if (std::ranges::none_of(_overlays, &Drawable::HidesScreen)) {
        for (const Camera* camera : Roster<Camera>()) {
            if (camera->IsWorking()) InsertRanked(_cameras, camera, &Camera::Depth);
        }
    }

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawCameras();
    DrawOverlays();
}

void FramePainter::DrawCameras() {
    const bool hasMeshes = std::ranges::any_of(_cameras, SeesMeshes);
    if (hasMeshes && !_antialiased) _antialiased.emplace(_frame->Size(), Surface::Kind::AntialiasedWithDepth);
    const Surface& surface = hasMeshes ? *_antialiased : *_frame;

    if (_cameras.empty() || !_cameras.front()->Clears()) {
        surface.Bind();
        Clear({0, 0, 0}, GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : _cameras) {
        DrawCamera(*camera, surface);
    }

    _frame->Bind();
    const Vec2 size = _frame->Size();
    if (hasMeshes) surface.CopyTo({0, 0, size.x, size.y});
}

void FramePainter::DrawCamera(const Camera& camera, const Surface& surface) {
    const View view(camera);
    _queue.Collect(view);
    const bool hasMeshes = !_queue.Solids().empty() || !_queue.Grounds().empty() || !_queue.Blended().empty();
    const Stage stage{view, hasMeshes ? UpdateShadows(camera) : nullptr};

    surface.Bind();
    Clear(camera.BackgroundColor(), (camera.Clears() ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT);
    Gl::Switch(GL_DEPTH_TEST, hasMeshes);
    glDepthFunc(GL_LEQUAL);
    _meshPainter.Draw(_queue.Solids(), stage);

    // The ground comes after what hides much of it. It writes no depth, so its layers cannot fight.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(GROUND_SLOPE_BIAS, GROUND_CONSTANT_BIAS);
    _meshPainter.Draw(_queue.Grounds(), stage);
    glDisable(GL_POLYGON_OFFSET_FILL);

    _blendedPass.Draw(_queue.Blended(), _meshPainter, stage);
}

const ShadowMap* FramePainter::UpdateShadows(const Camera& camera) {
    if (Light::CurrentLighting().shadowStrength <= 0) return nullptr;
    if (!_shadows) _shadows.emplace(_frame->Size());
    _shadows->Update(camera, Light::CurrentDirection(), _queue.Casters());
    return &*_shadows;
}

void FramePainter::DrawOverlays() {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    const DrawContext context{FromScreen(_frame->Size())};
    for (Drawable* overlay : _overlays) {
        overlay->Draw(context);
    }
}

}  // namespace Engine
