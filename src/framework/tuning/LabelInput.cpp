/*
 * Shows a prefix and a number in one input field and turns what the player types back into a
 * number. An edit is parsed, stored and announced, then the field is rewritten from the stored
 * value, so a rejected text gives way to the last good one. SetValue redraws too, but raises no
 * event.
 */
#include "framework/tuning/LabelInput.h"

#include <fmt/core.h>

#include "engine/assets/Properties.h"
#include "engine/core/ParseNumber.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

std::optional<float> ParseNumber(std::string_view text) {
    // For blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty view.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    // Drops a leading plus as well as spaces. The min keeps an empty view from being cut past its
    // end, as the search then gives npos.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    return Engine::ParseNumber<float>(text);
}

}  // namespace

void LabelInput::Configure(const Properties& settings) {
    settings.Read("FormatStr", FormatStr);
}

void LabelInput::OnCreate() {
    const Ref<Text> label = Child<Text>("label");
    if (FormatStr.empty()) FormatStr = label->GetText();
    Child<InputField>("input")->OnEndEdit().Connect(this, &LabelInput::OnEndEdit);
    label->SetText(FormatStr);
    Child<Text>("input/Placeholder")->SetText(FormatStr);
    Redraw();
}

void LabelInput::SetValue(float value) {
    _value = value;
    Redraw();
}

void LabelInput::OnEndEdit(std::string_view text) {
    // The prefix is optional: with "Speed: " as FormatStr, both "Speed: 2.5" and a bare "2.5" are
    // read as 2.5.
    if (text.starts_with(FormatStr)) text.remove_prefix(FormatStr.size());
    if (const std::optional<float> number = ParseNumber(text)) {
        _value = number;
        OnEvent_ValidEndEdit.Emit(*number);
    }
    Redraw();
}

void LabelInput::Redraw() const {
    Child<InputField>("input")->SetText(_value ? fmt::format("{}{:.2f}", FormatStr, *_value) : FormatStr);
}
