/*
 * Shows the chosen option in a label and builds a list of rows on demand. A click opens the list
 * as a child with its own canvas: a blocker at the back, then a scrolling window with one button
 * for each option. Choosing a row, tapping the blocker, replacing the options or disabling the
 * control closes it. The list is destroyed rather than hidden, so each opening reads the current
 * options, value and label style.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr int LIST_SORTING_ORDER = 1000;
/// Reaches past the screen's edges from anywhere on it.
constexpr float BLOCKER_SIZE = 10000;
constexpr float ROW_MARGIN = 16;

RectTransform& AddChild(SceneObject& parent, std::string name) {
    RectTransform& rect = RectTransform::Of(*SceneObject::Create(std::move(name), parent));
    rect.Stretch();
    return rect;
}

/// Makes it a band of the parent's width, this far below its top.
void HangFromTop(RectTransform& rect, float distance, float height) {
    // Both anchors lie on the parent's top edge, so offsets below it are negative: a distance of
    // 80 and a height of 40 span -120 to -80.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetOffsets({0, -distance - height}, {0, -distance});
}

}  // namespace

void Dropdown::Configure(const Properties& settings) {
    Control::Configure(settings);
    settings.Read("label", _label);
    settings.Read("options", _options);
    settings.Read("value", _value);
    settings.Read("listSprite", _listSprite);
    settings.Read("listColor", _listColor);
    settings.Read("selectedColor", _selectedColor);
    settings.Read("visibleRows", _visibleRows);
    settings.Bind("onValueChanged", _onValueChanged);
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    if (!_label) _label = Child<Text>("Label");
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open rows hold positions in the old options, so the list goes before these are replaced.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) _onValueChanged.Emit(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // The outer max must come last: with no options the upper bound is -1, and the value still
    // ends at 0.
    _value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (_label) _label->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput() && !_list && !_options.empty()) Open();
}

void Dropdown::Open() {
    const float rowHeight = RectTransform::Of(Object()).Size().y;
    const int count = static_cast<int>(_options.size());
    _list = AddChild(Object(), "List").Object();
    const Ref<Canvas> canvas = _list->Add<Canvas>();
    // Frees the list from the masks above the drop-down and sorts it by its own order.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LIST_SORTING_ORDER);

    // Added before the window, so it lies beneath the rows and gets only the taps that miss them.
    RectTransform& blocker = AddChild(*_list, "Blocker");
    blocker.SetSize(Vec2{BLOCKER_SIZE});
    blocker.Object().Add<Button>()->OnClick().Connect(this, &Dropdown::Close);

    SceneObject& window = AddWindow(rowHeight * static_cast<float>(std::min(count, _visibleRows))).Object();
    RectTransform& content = AddChild(window, "Content");
    // The content holds all rows while the window shows a few: 10 rows of 80 make 800 behind a
    // window of 480.
    HangFromTop(content, 0, rowHeight * static_cast<float>(count));
    for (int index = 0; index < count; ++index) {
        AddRow(content.Object(), index);
    }
    // Puts the chosen row near the middle: value 7 with 6 visible rows starts at row 4. For early
    // values this is negative, as with value 1, which gives -2.
    const int topRow = _value - _visibleRows / 2;
    window.Add<ScrollView>()->ScrollTo(rowHeight * static_cast<float>(topRow));
}

void Dropdown::Close() {
    if (_list) _list->Destroy();
}

RectTransform& Dropdown::AddWindow(float height) {
    RectTransform& window = AddChild(*_list, "Window");
    HangFromTop(window, RectTransform::Of(Object()).Size().y, height);
    // If the window would reach below the screen, it opens upwards instead: a distance of -height
    // gives offsets from 0 to height, so its bottom edge meets the drop-down's top.
    if (window.ScreenRect().y < 0) HangFromTop(window, -height, height);
    const Ref<Image> image = window.Object().Add<Image>();
    image->SetSprite(_listSprite);
    image->SetColor(_listColor);
    return window;
}

void Dropdown::AddRow(SceneObject& content, int index) {
    const float height = RectTransform::Of(Object()).Size().y;
    RectTransform& row = AddChild(content, "Item" + std::to_string(index));
    HangFromTop(row, height * static_cast<float>(index), height);
    if (index == _value) row.Object().Add<Image>()->SetColor(_selectedColor);
    // The index is captured by value, as the loop that passes it is over by the time of the click.
    // Closing comes before the change, so listeners are called after the list was told to go.
    row.Object().Add<Button>()->OnClick().Connect(this, [this, index] {
        Close();
        SetValue(index);
    });

    RectTransform& label = AddChild(row.Object(), "Label");
    label.SetOffsets({ROW_MARGIN, 0}, {-ROW_MARGIN, 0});
    const Ref<Text> text = label.Object().Add<Text>();
    text->SetText(_options[index]);
    text->SetFontSize(_label->FontSize());
    text->SetColor(_label->GetColor());
    text->SetAlignment({0, 0.5F});
}

}  // namespace Engine
