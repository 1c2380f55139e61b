/*
 * Stacks one row for each supported language in the scroll view and sizes the content to hold
 * them.
 */
#include "shell/settings/LanguagePanel.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "shell/assets/AssetUtils.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/settings/LanguageItem.h"
#include "shell/ui/Panel.h"

using namespace Engine;

void LanguagePanel::OnCreate() {
    Panel::CloseOnClick(Object(), "SafeArea/Bg/CloseBtn");

    RectTransform& content = *Child<ScrollView>("SafeArea/Bg/LanguageList")->Content();
    float listHeight = 0;
    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        const Ref<SceneObject> item = Utils::InstantiateFromCommonAb("LanguageItem", content.Object());
        item->Require<LanguageItem>()->SetLanguage(language);
        RectTransform& rect = RectTransform::Of(*item);
        // Each row drops by the heights of those before it: with rows 100 high, the third lies 200
        // below its template position.
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2{0, listHeight});
        listHeight += rect.Size().y;
    }
    // A short list keeps the content's own height.
    content.SetSize({content.Size().x, std::max(content.Size().y, listHeight)});
}
