#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

class RectTransform;
class Sprite;
class Text;

/// A choice among texts. A tap opens the child "List" over everything else; its rows are "Item0", "Item1" and so on,
/// as high as the drop-down and lettered like its label.
///
/// Settings, beside those of Control: `label` (the path of a Text; "Label"), `options` (texts), `value`, `listSprite`,
/// `listColor`, `selectedColor`, `visibleRows` (6), `onValueChanged` (bindings).
class Dropdown final : public Control, public PointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    /// The position of the chosen option.
    int Value() const { return _value; }
    /// Keeps it among the options, and raises OnValueChanged if it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Signal<int>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Configure(const Properties& settings) override;
    void OnCreate() override;
    void OnDisable() override;

    void Open();
    void Close();
    RectTransform& AddWindow(float height);
    void AddRow(SceneObject& content, int index);

    std::vector<std::string> _options;
    int _value = 0;
    int _visibleRows = 6;
    Ref<Text> _label;
    std::shared_ptr<const Sprite> _listSprite;
    Color _listColor;
    Color _selectedColor = Color::FromRgba(0x3B9CF240);
    Ref<SceneObject> _list;
    Signal<int> _onValueChanged;
};

}  // namespace Engine
