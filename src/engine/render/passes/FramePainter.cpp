#include "engine/render/passes/FramePainter.h"

#include <algorithm>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Roster.h"

namespace Engine {
namespace {

/// Keeps equals in their order of arrival and, unlike a stable sort, allocates nothing.
template <class T, class Rank>
void InsertRanked(std::vector<T*>& list, T* item, Rank rank) {
    list.insert(std::ranges::upper_bound(list, std::invoke(rank, item), {}, rank), item);
}

bool HidesEarlierCameras(const Camera* camera) {
    return std::ranges::any_of(Roster<Drawable>(), [camera](const Drawable* drawable) {
        return !drawable->IsOverlay() && drawable->IsSeenBy(*camera) && drawable->HidesScreen();
    });
}

Mat4 FromScreen(Vec2 size) {
    return {Vec4{2 / size.x, 0, 0, 0}, Vec4{0, 2 / size.y, 0, 0}, Vec4{0}, Vec4{-1, -1, 0, 1}};
}

}  // namespace

void FramePainter::Draw(glm::ivec2 size) {
    if (!_frame || _frame->Size() != size) {
        _frame.emplace(size, Surface::Kind::Plain);
        _meshPicture.reset();
    }
    ListLayers();

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    BindFrame();
    if (_cameras.empty() || !_cameras.front()->Clears()) Gl::ClearColor(Vec3{0});
    for (const Camera* camera : _cameras) {
        DrawCamera(*camera);
    }
    const DrawContext context{FromScreen(size)};
    for (Drawable* overlay : _overlays) {
        overlay->Draw(context);
    }
}

void FramePainter::ListLayers() {
    _overlays.clear();
    for (Drawable* drawable : Roster<Drawable>()) {
        if (drawable->IsOverlay()) InsertRanked(_overlays, drawable, &Drawable::SortingOrder);
    }
    _cameras.clear();
    if (std::ranges::any_of(_overlays, &Drawable::HidesScreen)) return;
    for (const Camera* camera : Roster<Camera>()) {
        if (camera->IsWorking()) InsertRanked(_cameras, camera, &Camera::Depth);
    }
    const auto lastCovered = std::find_if(_cameras.rbegin(), _cameras.rend(), HidesEarlierCameras);
    if (lastCovered != _cameras.rend()) _cameras.erase(_cameras.begin(), std::prev(lastCovered.base()));
}

void FramePainter::DrawCamera(const Camera& camera) {
    const View view(camera);
    _meshes.Collect(view);
    _blended.Collect(_meshes.Blended(), view);

    std::span<const Blended> flat = _blended.Items();
    if (!_meshes.IsEmpty()) {
        const size_t amongMeshes = _blended.CountAmongMeshes();
        if (!_meshPicture) _meshPicture.emplace(_frame->Size());
        _meshPicture->Update(view, _meshes, flat.first(amongMeshes), _painter);
        flat = flat.subspan(amongMeshes);
        BindFrame();
        _meshPicture->Result().Copy(_frame->Whole(), _frame->Whole());
    } else if (camera.Clears()) {
        Gl::ClearColor(camera.BackgroundColor().ToVec4());
    }

    DirtyTiles everywhere;
    everywhere.Mark(WHOLE_PICTURE);
    _painter.Draw(flat, {view, everywhere, nullptr});
}

void FramePainter::BindFrame() const {
    _frame->Bind();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
}

}  // namespace Engine
