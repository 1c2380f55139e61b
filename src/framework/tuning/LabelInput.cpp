#include "framework/tuning/LabelInput.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/Properties.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

std::optional<float> ParseNumber(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    float number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, number);
    return read.ec == std::errc() && read.ptr == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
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
