#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

class Image;
class Text;
struct TextEvent;

/// A field in which the player edits UTF-8 text. Editing ends with a touch elsewhere, or on one line with Enter.
///
/// Settings, beside those of Control: `textView` (the path of a Text; "Text"), `placeholder` (the path of an object
/// shown while it is empty; "Placeholder" if there is one), `text`, `characterLimit` (0: none), `multiLine`,
/// `onValueChanged` and `onEndEdit` (bindings).
class InputField final : public Control, public PointerClickHandler {
public:
    const std::string& GetText() const { return _text; }
    /// Cuts it to the limit, and raises OnValueChanged if it changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    /// In characters, not bytes.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    /// The field that is being edited, if any.
    static Ref<InputField> Focused();
    bool IsFocused() const { return Focused().Get() == this; }
    void Focus();
    void EndEdit();

    Signal<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Signal<const std::string&>& OnEndEdit() { return _onEndEdit; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnTextEvent(const TextEvent& event);

private:
    void Configure(const Properties& settings) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Type(std::string_view typed);
    void Erase(size_t from, size_t to);
    /// Moves the caret to what lies at an offset from it, in the text's local units.
    void MoveCaretBy(Vec2 offset);
    void Show();
    void ShowCaret();

    std::string _text;
    std::string _composition;
    size_t _caret = 0;  ///< In bytes.
    int _characterLimit = 0;
    bool _isMultiLine = false;
    double _blinkStart = 0;
    Ref<Text> _view;
    Ref<SceneObject> _placeholder;
    Ref<Image> _caretImage;
    Signal<const std::string&> _onValueChanged;
    Signal<const std::string&> _onEndEdit;
};

}  // namespace Engine
