/*
 * Keeps a camera's picture between frames and paints only the tiles that changed. Update refreshes
 * the shadows, compares what shapes the picture with what was noted before, and stops if nothing
 * differs. Otherwise it erases the dirty tiles and paints solids, ground and blended items, in
 * that order.
 */
#include "engine/render/passes/MeshPicture.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/passes/ItemNotes.h"

namespace Engine {
namespace {

/// Sinks the ground by a hair, under anything else that lies at its height.
constexpr float GROUND_SLOPE_BIAS = 0.1F;
constexpr float GROUND_CONSTANT_BIAS = 4;

}  // namespace

MeshPicture::MeshPicture(glm::ivec2 size) : _antialiased(size, Surface::Kind::AntialiasedWithDepth) {}

DirtyTiles MeshPicture::Update(const View& view, const MeshQueue& meshes, std::span<const Blended> blended,
                               ItemPainter& painter) {
    // Must run before FindChanges, which asks the fitted map how far each shadow reaches, and
    // before the picture is bound, since it may bind another framebuffer.
    const ShadowMap* shadows = UpdateShadows(view, meshes);
    const DirtyTiles dirty = FindChanges(view, meshes, blended);
    if (dirty.IsEmpty()) return dirty;
    const Rect extent = InPixels(dirty.Extent(), _antialiased.Size());
    const Stage stage{view, dirty, shadows, extent};

    _antialiased.Bind();
    Erase(dirty, view.camera.BackgroundColor());
    const glm::ivec4 scissor(extent.Min(), extent.Size());
    glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
    glEnable(GL_SCISSOR_TEST);
    painter.Draw(meshes.Solids(), stage);

    // The ground comes after what hides much of it. It writes no depth, so its layers cannot fight.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(GROUND_SLOPE_BIAS, GROUND_CONSTANT_BIAS);
    painter.Draw(meshes.Grounds(), stage);
    glDisable(GL_POLYGON_OFFSET_FILL);

    painter.Draw(blended, stage);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    return dirty;
}

const ShadowMap* MeshPicture::UpdateShadows(const View& view, const MeshQueue& meshes) {
    // With no shadow to throw the map is dropped, and the null result makes MeshPainter choose
    // variants that read none.
    if (Light::CurrentLighting().shadowStrength <= 0) {
        _shadows.reset();
        return nullptr;
    }
    if (!_shadows) _shadows.emplace(_antialiased.Size());
    _shadows->Update(view.camera, Light::CurrentDirection(), meshes.Casters());
    return &*_shadows;
}

DirtyTiles MeshPicture::FindChanges(const View& view, const MeshQueue& meshes, std::span<const Blended> blended) {
    // These can affect any pixel, so they are noted against the whole picture.
    _changes.Note(WHOLE_PICTURE, view.viewProjection, view.sortAxis, view.camera.BackgroundColor(),
                  Light::CurrentLighting(), Light::CurrentDirection());
    ItemNotes::Note(_changes, meshes);
    if (_shadows) {
        // A moving caster changes surfaces far from itself, so the whole reach of its shadow is
        // noted, even if the caster is out of sight.
        for (const ShadowCaster& caster : meshes.Casters()) {
            _changes.Note(AreaOf(_shadows->ReachOf(caster), view.viewProjection), caster.mesh->Serial(), caster.world);
        }
    }
    ItemNotes::Note(_changes, view, blended);
    return _changes.TakeChanges();
}

/// Also confines what is drawn next to the dirty tiles.
void MeshPicture::Erase(const DirtyTiles& dirty, Color background) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // The stamp has to replace old depths whatever they hold.
    glDepthFunc(GL_ALWAYS);
    _stamp.Press(dirty, Vec3{background.ToVec4()});
    glDepthFunc(GL_LEQUAL);
}

}  // namespace Engine
