/*
 * Applies three switches once, when the object is created. Either of the two render switches turns
 * off the renderer, if there is one, while the remaining switch deactivates the whole object.
 */
#include "framework/tuning/SceneObjectInEditor.h"

#include "engine/assets/Properties.h"
#include "engine/render/Renderer.h"

using namespace Engine;

void SceneObjectInEditor::Configure(const Properties& settings) {
    settings.Read("OnlyRenderNotPlaying", OnlyRenderNotPlaying);
    settings.Read("OnlyEnableInEditor", OnlyEnableInEditor);
    settings.Read("OnlyRenderInEditor", OnlyRenderInEditor);
}

void SceneObjectInEditor::OnCreate() {
    const Ref<Renderer> renderer = Get<Renderer>();
    if (renderer && (OnlyRenderNotPlaying || OnlyRenderInEditor)) renderer->SetEnabled(false);
    if (OnlyEnableInEditor) Object().SetActive(false);
}
