/*
 * Edits one string from typed input and mirrors it in a label. Typed text arrives through the
 * input queue's event, is applied to a copy, and passes through SetText, which cuts it to the
 * limit, stores it and raises the change. Focus decides whether typing is taken at all and runs
 * the blinking caret, which is added to what the label shows but not to the stored text.
 */
#include "engine/ui/input_field.h"

#include "engine/base/service.h"
#include "engine/ui/input_queue.h"

namespace quorral::inline engine {
namespace {

constexpr float BlinkInterval = 0.5f;

bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// Pops UTF-8 continuation bytes until the byte that begins the character is gone too: for "é",
// stored as C3 A9, A9 goes first and then C3 ends the loop. Empty text stays empty.
void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char byte = text.back();
        text.pop_back();
        if (BeginsCharacter(byte)) return;
    }
}

}

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("label", label).Optional("placeholder", placeholder).Add("text", text);
    fields.Add("characterLimit", characterLimit).Add("multiline", multiline);
    fields.Signal("onValueChanged", ValueChangedEvent).Signal("onEndEdit", EndEditEvent);
}

void InputField::OnCreated() {
    InputQueue& input = Service<InputQueue>();
    input.TypedEvent.Subscribe(this, &InputField::OnTyped);
    input.PressedEvent.Subscribe(this, [this](const Node* pressed) {
        // A press on nothing passes null, which differs from this node and so ends the edit as
        // well.
        if (pressed != &GetNode()) SetFocused(false);
    });
    ShowText();
}

void InputField::OnDeactivated() {
    Selectable::OnDeactivated();
    SetFocused(false);
}

void InputField::SetText(std::string value) {
    while (characterLimit > 0 && std::ranges::count_if(value, BeginsCharacter) > characterLimit) {
        EraseLastCharacter(value);
    }
    if (value == text) return;
    text = std::move(value);
    ShowText();
    ValueChangedEvent.Raise(text);
}

void InputField::SetFocused(bool focused) {
    // Setting the same state again does nothing, so EndEditEvent is raised once for each loss of
    // focus and a second tap does not restart the blink.
    if (std::exchange(_focused, focused) == focused) return;
    _blink.Stop();
    _caretShown = focused;
    ShowText();
    if (!focused) return EndEditEvent.Raise(text);
    _blink = CallRepeating(BlinkInterval, BlinkInterval, [this] {
        _caretShown = !_caretShown;
        ShowText();
    });
}

void InputField::OnTyped(const std::string& typed) {
    if (!_focused) return;
    // On a single line the first newline submits and what follows it is dropped: "ab\ncd" adds
    // "ab" and ends the edit. A multiline field finds no submit, and npos makes substr take the
    // whole input.
    const std::size_t submit = multiline ? typed.npos : typed.find('\n');
    std::string edited = text;
    for (const char byte : typed.substr(0, submit)) {
        if (byte == '\b') {
            EraseLastCharacter(edited);
        } else {
            edited += byte;
        }
    }
    // The whole batch is one change for listeners. It is stored before the focus goes, so that
    // EndEditEvent carries the final text.
    SetText(std::move(edited));
    if (submit != typed.npos) SetFocused(false);
}

void InputField::ShowText() {
    label->SetText(_caretShown ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty() && !_focused);
}

}
