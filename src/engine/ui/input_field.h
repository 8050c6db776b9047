// A box that the player types into after tapping it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace quorral::inline engine {

/// Text is added and erased at its end. Its label should have `richText` off.
class InputField : public Selectable {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    bool IsFocused() const { return _focused; }
    void Focus() { SetFocused(true); }

    void OnClick(const PointerEvent&) override { SetFocused(IsInteractable()); }

    Event<std::string> ValueChangedEvent;
    /// Raised when it loses the focus.
    Event<std::string> EndEditEvent;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void SetFocused(bool focused);
    void OnTyped(const std::string& typed);
    void ShowText();

    Ref<Label> label;
    Ref<Node> placeholder;
    std::string text;
    /// In characters; 0 for none.
    int characterLimit = 0;
    bool multiline = false;

    bool _focused = false;
    bool _caretShown = false;
    RoutineHandle _blink;
};

}
