/*
 * Registers the interface's components under the names by which they can be created, and the
 * properties that animations can change. RegisterUiComponents is the way in, and it ends with the
 * properties. Their setters share one signature with a Vec4, from which each takes the parts that
 * it needs.
 */
#include "engine/animation/AnimatedProperty.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

void RegisterAnimatedProperties() {
    using AnimatedProperty::Register;
    Register("alpha", [](SceneObject& object, Vec4 value) {
        // A group goes before a graphic, so an object that has both fades through its group. An
        // object with neither is given a group, which then stays on it.
        if (object.As<CanvasGroup>() == nullptr && object.As<Graphic>() != nullptr) {
            object.As<Graphic>()->SetAlpha(value.x);
        } else {
            object.GetOrAdd<CanvasGroup>()->SetAlpha(value.x);
        }
    });
    // All four parts are used, so animating the color also replaces the graphic's alpha.
    Register("color",
             [](SceneObject& object, Vec4 value) { object.Require<Graphic>()->SetColor(Color::FromVec4(value)); });
    // Only x and y count here and for the size.
    Register("at", [](SceneObject& object, Vec4 value) { RectTransform::Of(object).SetAnchoredPosition(value); });
    Register("size", [](SceneObject& object, Vec4 value) { RectTransform::Of(object).SetSizeDelta(value); });
    Register("fill", [](SceneObject& object, Vec4 value) { object.Require<Image>()->SetFillAmount(value.x); });
}

}  // namespace

void RegisterUiComponents() {
    using ComponentTypes::Register;
    Register<Button>("Button");
    Register<Canvas>("Canvas");
    Register<CanvasGroup>("CanvasGroup");
    Register<CanvasParticles>("CanvasParticles");
    Register<CanvasScaler>("CanvasScaler");
    Register<ContentFitter>("ContentFitter");
    Register<Dropdown>("Dropdown");
    Register<GraphicRaycaster>("GraphicRaycaster");
    Register<HoleMask>("HoleMask");
    Register<Image>("Image");
    Register<InputField>("InputField");
    Register<LinearLayout>("LinearLayout");
    Register<RectMask>("RectMask");
    Register<RectTransform>("RectTransform");
    Register<RecyclingGrid>("RecyclingGrid");
    Register<ScrollView>("ScrollView");
    Register<SkeletonGraphic>("SkeletonGraphic");
    Register<Slider>("Slider");
    Register<Text>("Text");
    Register<Toggle>("Toggle");
    // Here the name and the type differ: a TouchArea is a plain Graphic and not a class of its
    // own.
    Register<Graphic>("TouchArea");
    RegisterAnimatedProperties();
}

}  // namespace Engine
