#include "engine/render/passes/FramePainter.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/ItemNotes.h"
#include "engine/scene/Runtime.h"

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

/// In each frame in which a cover hides the cameras, such as the first ones of a new scene behind a curtain, pictures
/// move to GL in what is left of this much of the frame, and for no longer than the most. The frame that builds the
/// scene has often used it all: drawing the first hidden frame of the city took 8 to 12 ms with 4 ms of uploads in
/// every such frame, and takes 2 to 7 ms now.
constexpr std::chrono::milliseconds HIDDEN_FRAME_WORK{12};
constexpr std::chrono::milliseconds MOST_HIDDEN_UPLOADS{4};

/// Past this share of the rectangle around them, the dirty tiles are drawn again as that rectangle: the stencil would
/// save little, at a cost for each pixel.
constexpr float MOST_DENSITY_CONFINED = 0.5F;

Mat4 FromScreen(Vec2 size) {
    return {Vec4{2 / size.x, 0, 0, 0}, Vec4{0, 2 / size.y, 0, 0}, Vec4{0}, Vec4{-1, -1, 0, 1}};
}

}  // namespace

bool FramePainter::Draw(glm::ivec2 size) {
    if (!_frame || _frame->Size() != size) {
        _frame.emplace(size, Surface::Kind::WithStencil);
        _meshPicture.reset();
        _isSpoilt = true;
    }
    ListLayers();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DirtyTiles dirty = FindChanges(size);
    if (std::exchange(_isSpoilt, false)) dirty.Mark(WHOLE_PICTURE);
    if (dirty.IsEmpty()) return false;
    Compose(dirty);
    _drawn.Mark(dirty);
    return true;
}

Rect FramePainter::TakeDrawnArea() {
    if (_drawn.IsEmpty()) return {};
    const Rect area = InPixels(_drawn.Extent(), _frame->Size());
    _drawn = {};
    return area;
}

void FramePainter::ListLayers() {
    _overlays.clear();
    for (Drawable* drawable : Roster<Drawable>()) {
        if (drawable->IsOverlay()) InsertRanked(_overlays, drawable, &Drawable::SortingOrder);
    }
    _cameras.clear();
    for (const Camera* camera : Roster<Camera>()) {
        if (camera->IsWorking()) InsertRanked(_cameras, camera, &Camera::Depth);
    }
    if (std::ranges::any_of(_overlays, &Drawable::HidesScreen)) {
        AskForHiddenPictures(_cameras);
        _cameras.clear();
        return;
    }
    const auto lastCovered = std::find_if(_cameras.rbegin(), _cameras.rend(), HidesEarlierCameras);
    if (lastCovered == _cameras.rend()) return;
    const auto firstShown = std::prev(lastCovered.base());
    AskForHiddenPictures({_cameras.begin(), firstShown});
    _cameras.erase(_cameras.begin(), firstShown);
}

void FramePainter::AskForHiddenPictures(std::span<const Camera* const> hidden) {
    for (const Camera* camera : hidden) {
        PrepareLayer(_hiddenLayer, *camera);
        ItemNotes::Note(_hiddenChanges, _hiddenLayer.meshes);
        ItemNotes::Note(_hiddenChanges, *_hiddenLayer.view, _hiddenLayer.blended.Items());
    }
    _hiddenChanges.TakeChanges();
    const auto left = HIDDEN_FRAME_WORK - (std::chrono::steady_clock::now() - Runtime::StepStart());
    Texture::UploadUnpacked(std::clamp<std::chrono::steady_clock::duration>(left, {}, MOST_HIDDEN_UPLOADS));
}

DirtyTiles FramePainter::FindChanges(glm::ivec2 size) {
    while (_layers.size() < _cameras.size()) {
        _layers.push_back(std::make_unique<Layer>());
    }
    for (size_t index = 0; index < _cameras.size(); ++index) {
        const Camera& camera = *_cameras[index];
        PrepareLayer(*_layers[index], camera);
        const Layer& layer = *_layers[index];
        // Stands for the camera's place among the others, its view and what it clears.
        _changes.Note(WHOLE_PICTURE, index, &camera, layer.view->viewProjection, layer.view->sortAxis, camera.Clears(),
                      camera.BackgroundColor(), layer.meshes.IsEmpty());
        ItemNotes::Note(_changes, *layer.view, layer.flat);
    }
    for (Drawable* overlay : _overlays) {
        overlay->Prepare({FromScreen(size)}, _changes);
    }
    DirtyTiles dirty = _changes.TakeChanges();

    // The cameras that see meshes share one picture of them. Where there are several, each draws it in turn.
    if (HasSeveralMeshCameras()) {
        dirty.Mark(WHOLE_PICTURE);
        return dirty;
    }
    for (size_t index = 0; index < _cameras.size(); ++index) {
        Layer& layer = *_layers[index];
        if (layer.meshes.IsEmpty()) continue;
        if (!_meshPicture) _meshPicture.emplace(size);
        const std::span<const Blended> all = layer.blended.Items();
        dirty.Mark(
            _meshPicture->Update(*layer.view, layer.meshes, all.first(all.size() - layer.flat.size()), _painter));
    }
    return dirty;
}

void FramePainter::PrepareLayer(Layer& layer, const Camera& camera) {
    const View& view = layer.view.emplace(camera);
    layer.meshes.Collect(view);
    layer.blended.Collect(layer.meshes.Blended(), view);
    layer.flat = layer.blended.Items();
    if (!layer.meshes.IsEmpty()) layer.flat = layer.flat.subspan(layer.blended.CountAmongMeshes());
}

void FramePainter::Compose(const DirtyTiles& dirty) {
    const Vec2 size = _frame->Size();
    dirty.Cover(_regions, HasSeveralMeshCameras() ? 1 : MOST_REGIONS);
    _isConfined = IsWorthConfining(dirty);
    for (const Rect& share : _regions) {
        const Rect region = InPixels(share, size);
        // A stencil confines drawing to the dirty tiles; without it all of the region is drawn again.
        DirtyTiles redrawn = dirty;
        if (!_isConfined) {
            redrawn = {};
            redrawn.Mark(share);
        }
        BindFrame(region);
        if (_isConfined) {
            glDisable(GL_BLEND);
            _stamp.Press(dirty, Vec3{0});
            glEnable(GL_BLEND);
        } else if (_cameras.empty() || !_cameras.front()->Clears()) {
            Gl::ClearColor(Vec3{0});
        }
        for (size_t index = 0; index < _cameras.size(); ++index) {
            ComposeLayer(*_layers[index], redrawn, region);
        }
        const DrawContext context{FromScreen(size), nullptr, region};
        for (Drawable* overlay : _overlays) {
            overlay->Draw(context);
        }
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

bool FramePainter::IsWorthConfining(const DirtyTiles& dirty) const {
    return dirty.Density() < MOST_DENSITY_CONFINED && CountMeshCameras() == 0;
}

void FramePainter::ComposeLayer(Layer& layer, const DirtyTiles& dirty, const Rect& region) {
    const View& view = *layer.view;
    if (!layer.meshes.IsEmpty()) {
        if (HasSeveralMeshCameras()) {
            const std::span<const Blended> all = layer.blended.Items();
            _meshPicture->Update(view, layer.meshes, all.first(all.size() - layer.flat.size()), _painter);
            BindFrame(region);
        }
        _meshPicture->Show(region);
    } else if (view.camera.Clears()) {
        Clear(dirty, view.camera.BackgroundColor().ToVec4());
    }
    _painter.Draw(layer.flat, {view, dirty, nullptr, region});
}

void FramePainter::Clear(const DirtyTiles& dirty, Vec3 color) {
    if (!_isConfined) return Gl::ClearColor(color);
    glDisable(GL_BLEND);
    _stamp.Fill(dirty, color);
    glEnable(GL_BLEND);
}

bool FramePainter::HasSeveralMeshCameras() const {
    return CountMeshCameras() > 1;
}

ptrdiff_t FramePainter::CountMeshCameras() const {
    const auto seesMeshes = [](const std::unique_ptr<Layer>& layer) { return !layer->meshes.IsEmpty(); };
    return std::count_if(_layers.begin(), _layers.begin() + static_cast<ptrdiff_t>(_cameras.size()), seesMeshes);
}

void FramePainter::BindFrame(const Rect& region) const {
    _frame->Bind();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(region.x), static_cast<GLint>(region.y), static_cast<GLsizei>(region.width),
              static_cast<GLsizei>(region.height));
}

}  // namespace Engine
