// The tester's page over DebugOptions.
#pragma once

#include "core/debug/debug_options.h"
#include "core/windows/window.h"
#include "engine/ui/input_field.h"

namespace quorral::inline core {

class DebugOptionsWindow : public UIWindow {
public:
    /// Opens the page or closes it, provided that the game was started for debugging.
    static void TogglePage();

    void Describe(Fields& fields) override;
    void Open(IWindowsManager& windowsManager, const WindowArgs& args) override;

private:
    /// Steps through the currencies, round and round.
    void ShiftCurrency(int steps);
    void SetCurrency();

    Ref<Label> currencyLabel;
    Ref<InputField> amountField;
    /// Tells the new amount, or what is wrong with the formula.
    Ref<Label> resultLabel;
    Ref<Toggle> debugTimeToggle;

    DebugOptions _options;
};

}
