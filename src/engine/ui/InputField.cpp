/*
 * Edits a string at a byte offset and mirrors it into a Text with a blinking caret image. Focus
 * makes this the one focused field and starts text input; text events then change the string, the
 * caret or the composition, and Show redraws the view from these. What an input method is still
 * composing is kept apart from the string and only shown at the caret. Losing the focus always
 * goes with stopping text input, whether through EndEdit, which keeps the composition and raises
 * the signal, or OnDisable, which does neither.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Properties.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {

namespace {

constexpr float CARET_WIDTH = 3;
constexpr double BLINK_SECONDS = 1;
/// Further than any line is long.
constexpr float FAR = 1e6F;

// Shared by all fields, so at most one is being edited.
Ref<InputField> s_focused;

/// Drops what cannot be shown: broken bytes and control characters. Line ends become spaces on a single line.
std::string Clean(std::string_view text, bool keepsLineEnds) {
    constexpr char32_t DELETE = 0x7F;
    std::string clean;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        // Decode moves the offset past the character, which is what advances the loop.
        const char32_t character = Utf8::Decode(text, offset);
        if (character == '\n' || character == '\t') {
            // Tabs become spaces even where line ends are kept. A carriage return is dropped
            // below, so "a\r\nb" turns into "a\nb", or "a b" on a single line.
            clean += character == '\n' && keepsLineEnds ? '\n' : ' ';
        } else if (character >= ' ' && character != DELETE && character != Utf8::REPLACEMENT) {
            clean += text.substr(start, offset - start);
        }
    }
    return clean;
}

}  // namespace

void InputField::Configure(const Properties& settings) {
    Control::Configure(settings);
    settings.Read("textView", _view);
    settings.Read("placeholder", _placeholder);
    settings.Read("text", _text);
    settings.Read("characterLimit", _characterLimit);
    settings.Read("multiLine", _isMultiLine);
    settings.Bind("onValueChanged", _onValueChanged);
    settings.Bind("onEndEdit", _onEndEdit);
}

void InputField::OnCreate() {
    Control::OnCreate();
    if (!_view) _view = Child<Text>("Text");
    if (!_placeholder) _placeholder = Object().Find("Placeholder");
    // The caret's offsets into the string are used on the view as they are, so the view has to
    // take the text literally, without markup.
    _view->SetRich(false);
    _view->SetShrinks(false);
    _view->SetWraps(_isMultiLine);
    _view->GetOrAdd<RectMask>()->SetMargin(CARET_WIDTH);

    _caretImage = SceneObject::Create("Caret", _view->Object())->Add<Image>();
    _caretImage->SetRaycastTarget(false);
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (!IsFocused()) return;
    // A field that is on its way out tells nobody.
    s_focused = {};
    _composition.clear();
    Input::StopTextInput();
    Show();
}

void InputField::OnUpdate() {
    if (!IsFocused()) return;
    // Lit for the first half of each period. ShowCaret restarts the period, so the caret stays
    // visible while the player types.
    _caretImage->SetEnabled(std::fmod(Clock::Time() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
    if (!AcceptsInput()) EndEdit();
}

void InputField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    // Handlers get a copy, so one that sets the text again does not change the argument under the
    // others.
    if (_text != before) _onValueChanged.Emit(std::string(_text));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    // Clean builds a new string, so the argument may be a view of _text itself, as it is when
    // SetCharacterLimit calls SetText.
    _text = Clean(text, _isMultiLine);
    // The limit counts characters and resize counts bytes; a limit of 2 on three two-byte letters
    // cuts at byte 4.
    if (_characterLimit > 0) _text.resize(Utf8::OffsetOf(_text, _characterLimit));
    _caret = _text.size();
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    SetText(_text);
}

Ref<InputField> InputField::Focused() {
    return s_focused;
}

void InputField::Focus() {
    if (IsFocused() || !AcceptsInput()) return;
    // The other field has to end while it still holds the focus, since EndEdit does nothing
    // without it.
    if (s_focused) s_focused->EndEdit();
    s_focused = this;
    _caret = _text.size();
    Input::StartTextInput(RectTransform::Of(Object()).ScreenRect());
    Show();
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // What the input method had not finished is kept as it stands, since the player has seen it in the field.
    Type(std::exchange(_composition, {}));
    // The focus is given up before the signal is raised, so a handler may focus a field, even this
    // one, and it stays focused.
    s_focused = {};
    Input::StopTextInput();
    Show();
    _onEndEdit.Emit(std::string(_text));
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Focus();
    // Focus may have been refused. During composition the view shows more than _text holds, so an
    // offset in the view would not fit the string.
    if (!IsFocused() || !_composition.empty()) return;
    _caret = _view->OffsetAt(ScreenToLocalPoint(_view->Object(), event.position));
    Show();
}

void InputField::OnTextEvent(const TextEvent& event) {
    using enum TextEvent::Kind;
    // While it composes, the editing keys belong to the input method.
    if (!_composition.empty() && event.kind != Insert && event.kind != Compose) return;
    const float lineHeight = _view->CaretAt(_caret).height;
    switch (event.kind) {
    case Insert:
        _composition.clear();
        Type(event.text);
        break;
    case Compose: _composition = Clean(event.text, false); break;
    case Backspace: Erase(Utf8::Previous(_text, _caret), _caret); break;
    case Delete: Erase(_caret, Utf8::Next(_text, _caret)); break;
    case Left: _caret = Utf8::Previous(_text, _caret); break;
    case Right: _caret = Utf8::Next(_text, _caret); break;
    // These four ask the view where the caret lands, so they go by the lines as laid out, wrapped
    // ones included.
    case Up: MoveCaretBy({0, lineHeight}); break;
    case Down: MoveCaretBy({0, -lineHeight}); break;
    case Home: MoveCaretBy({-FAR, 0}); break;
    case End: MoveCaretBy({FAR, 0}); break;
    case Enter: _isMultiLine ? Type("\n") : EndEdit(); break;
    }
    Show();
}

void InputField::Type(std::string_view typed) {
    std::string added = Clean(typed, _isMultiLine);
    // Only what still fits is added: with a limit of 10 and 8 characters present, the first 2
    // typed are kept.
    if (_characterLimit > 0) added.resize(Utf8::OffsetOf(added, _characterLimit - Utf8::Length(_text)));
    if (added.empty()) return;
    _text.insert(_caret, added);
    _caret += added.size();
    _onValueChanged.Emit(std::string(_text));
}

void InputField::Erase(size_t from, size_t to) {
    if (from == to) return;
    _text.erase(from, to - from);
    // Right for both keys: Backspace passes the character before the caret, Delete the one after
    // it.
    _caret = from;
    _onValueChanged.Emit(std::string(_text));
}

void InputField::MoveCaretBy(Vec2 offset) {
    _caret = _view->OffsetAt(_view->CaretAt(_caret).Center() + offset);
}

void InputField::Show() {
    // Before OnCreate has made the caret there is nothing to draw on; the text can be set already
    // and is shown by the call at its end.
    if (!_caretImage) return;
    _view->SetText(std::string(_text).insert(_caret, _composition));
    // Goes by the shown text, so the placeholder vanishes as soon as composing starts.
    if (_placeholder) _placeholder->SetActive(_view->GetText().empty());
    _caretImage->SetEnabled(IsFocused());
    if (IsFocused()) {
        ShowCaret();
    } else {
        _view->SetScroll(Vec2{0});
    }
}

void InputField::ShowCaret() {
    const size_t offset = _caret + _composition.size();
    // Once the text fits again, an old scroll would leave its start out of view.
    if (!_view->Overflows()) _view->SetScroll(Vec2{0});
    const Rect window = _view->GetRectTransform().GetRect();
    const Rect caret = _view->CaretAt(offset);
    // Moves just far enough to bring the caret inside: with a window from 0 to 100 and a caret
    // from 110 to 113, the shift is -13. Several lines scroll only up and down, a single one only
    // sideways.
    Vec2 shift = glm::max(window.Min() - caret.Min(), 0.0F) - glm::max(caret.Max() - window.Max(), 0.0F);
    shift[_isMultiLine ? 0 : 1] = 0;
    _view->SetScroll(_view->Scroll() + shift);

    _caretImage->SetColor(_view->GetColor());
    _caretImage->GetRectTransform().SetSize({CARET_WIDTH, caret.height});
    // The caret was measured before the scroll changed, so the shift is added here.
    _caretImage->Object().SetLocalPosition({caret.Center() + shift, 0});
    _blinkStart = Clock::Time();
}

}  // namespace Engine
