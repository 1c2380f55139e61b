/*
 * Runs one house ad on screen: Show picks the advertised content and sets up a card or a video,
 * and a video counts down before it emits OnRewarded. Closing destroys the object and emits
 * OnClosed, whether or not the reward was reached.
 */
#include "vendors/house/HouseAd.h"

#include <cmath>

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/extensions/UiUtils.h"

using namespace Engine;

void HouseAd::Configure(const Properties& settings) {
    for (const Properties& spot : settings["spots"].Items()) {
        _spots.push_back(spot["template"].As<std::shared_ptr<const Template>>());
    }
}

void HouseAd::Show(Kind kind, int turn) {
    const Ref<RectTransform> closeButton = Child<RectTransform>("CloseBtn");
    // Moved by the notch's height so that the notch does not cover it.
    closeButton->SetAnchoredPosition(closeButton->AnchoredPosition() - Vec2{0, UiUtils::GetNotchHeight()});
    closeButton->Require<Button>()->OnClick().Connect(this, &HouseAd::Close);

    // Goes round the list: with three spots, turn 4 shows the one at index 1.
    _spots.at(turn % _spots.size())->Instantiate(Child("Stage"));
    Child("SafeArea/Logo")->SetActive(kind == Kind::Card);
    Child("SafeArea/Countdown")->SetActive(kind == Kind::Video);
    if (kind == Kind::Video) Run(CountDown());
}

Sequence HouseAd::CountDown() {
    const Ref<Text> seconds = Child<Text>("SafeArea/Countdown/Waiting/Seconds");
    const Ref<Image> progress = Child<Image>("SafeArea/Countdown/Waiting/Bar/Fill");
    const double end = Clock::Time() + VIDEO_SECONDS;
    while (Clock::Time() < end) {
        const double left = end - Clock::Time();
        // Rounded up, so 4.2 seconds left reads "5" while the bar stands at 0.16. The cap keeps a
        // rounding error in the subtraction from showing "6".
        seconds->SetText(std::to_string(std::min(VIDEO_SECONDS, static_cast<int>(std::ceil(left)))));
        progress->SetFillAmount(static_cast<float>(1 - left / VIDEO_SECONDS));
        co_await NextFrame();
    }
    // Closed in this very frame, it has reported that already.
    if (Object().IsDoomed()) co_return;
    Child("SafeArea/Countdown/Waiting")->SetActive(false);
    Child("SafeArea/Countdown/Earned")->SetActive(true);
    OnRewarded.Emit();
}

void HouseAd::Close() {
    // A second tap in the same frame finds the object doomed, so OnClosed is emitted once.
    if (Object().IsDoomed()) return;
    Object().Destroy();
    OnClosed.Emit();
}
