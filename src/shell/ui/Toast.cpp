/*
 * Makes a toast from a template and gives it its text; once started, the component runs one
 * sequence that ends by destroying its object.
 */
#include "shell/ui/Toast.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "shell/assets/AssetUtils.h"
#include "shell/locale/TextUtils.h"

using namespace Engine;

namespace {

constexpr float FADE_SECONDS = 0.2F;
constexpr float VISIBLE_SECONDS = 1;

}  // namespace

void Toast::Show(std::string_view key, Ref<SceneObject> parent) {
    if (const auto toast = Utils::InstantiateFromCommonAb("Toast", parent))
        toast->Require<Toast>()->SetContentWith(key);
}

void Toast::SetContentWith(std::string_view key) {
    Child<Text>("Bg/Content")->SetText(TextUtils::GetLocalizedString(key));
}

Sequence Toast::ShowThenVanish() {
    const Ref<CanvasGroup> group = GetOrAdd<CanvasGroup>();
    // The fade-in is not awaited, so it runs inside the visible second: about 0.8 seconds at full
    // alpha, and about 1.2 from start to removal.
    Fade(group, 1, FADE_SECONDS).From(0);
    co_await Seconds(VISIBLE_SECONDS);
    co_await Fade(group, 0, FADE_SECONDS);
    Object().Destroy();
}
