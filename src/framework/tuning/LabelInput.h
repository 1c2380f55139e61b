#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// A field for tuning a number while the game runs. It shows a prefix and the value, as "Speed: 2.50".
///
/// Its children are the text "label" and the input field "input", with its text "Placeholder".
/// Settings: `FormatStr`, the prefix (the label's own text by default).
class LabelInput : public Engine::Component {
public:
    /// The last valid value.
    std::optional<float> Value() const { return _value; }
    void SetValue(float value);
    /// Shown at the next redraw.
    void SetLabelAndHint(std::string label) { FormatStr = std::move(label); }

    std::string FormatStr;
    /// Raised when the player has entered a number.
    Engine::Signal<float> OnEvent_ValidEndEdit;

private:
    void Configure(const Engine::Properties& settings) override;
    void OnCreate() override;
    void OnEndEdit(std::string_view text);
    void Redraw() const;

    std::optional<float> _value;
};
