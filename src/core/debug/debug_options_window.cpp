/*
 * Connects the widgets of the debug page to the DebugOptions that the window keeps. Describe
 * publishes the fields and the named operations, and Open fills in the current state. After that,
 * the currency operations change the options and show the outcome in a label.
 */
#include "core/debug/debug_options_window.h"

#include "core/numbers/value_formatter.h"
#include "core/windows/windows_manager.h"
#include "engine/host/host.h"

namespace quorral::inline core {

void DebugOptionsWindow::TogglePage() {
    constexpr auto Name = "DebugOptionsWindow";
    auto* windows = ManagersHolder::FindManager<WindowsManager>();
    if (!windows || !GetHost().settings.debug) return;
    if (windows->IsWindowOpened(Name)) {
        windows->Close(Name);
    } else {
        windows->Open(Name);
    }
}

void DebugOptionsWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("currencyLabel", currencyLabel).Add("amountField", amountField);
    fields.Add("resultLabel", resultLabel).Add("debugTimeToggle", debugTimeToggle);
    fields.Operation<int>("ShiftCurrency", [this](int steps) { ShiftCurrency(steps); });
    fields.Operation("SetCurrency", [this] { SetCurrency(); });
    fields.Operation("ClearAll", DebugOptions::ClearAll);
    fields.Operation("ClearSave", DebugOptions::ClearSave);
}

void DebugOptionsWindow::Open(IWindowsManager& windowsManager, const WindowArgs& args) {
    UIWindow::Open(windowsManager, args);
    // A shift of zero keeps the currency and only fills in its label.
    ShiftCurrency(0);
    // Shows the stored state without raising the change event, which is there for the tester's own
    // clicks.
    debugTimeToggle->SetOnWithoutNotify(DebugOptions::DebugTime());
    debugTimeToggle->ValueChangedEvent.Subscribe(this, DebugOptions::SetDebugTime);
}

void DebugOptionsWindow::ShiftCurrency(int steps) {
    constexpr int Count = static_cast<int>(CurrencyType::Roses) + 1;
    // Adding Count keeps a step back from going negative: from index 0, a step of -1 gives Count -
    // 1, the last currency.
    const int index = (static_cast<int>(_options.currency) + steps + Count) % Count;
    _options.currency = static_cast<CurrencyType>(index);
    currencyLabel->SetText(std::string(EnumName(_options.currency)));
}

void DebugOptionsWindow::SetCurrency() {
    _options.amount = amountField->Text();
    // Covers a formula that does not parse as well as one that fails while it is evaluated.
    try {
        _options.SetCurrency();
        const auto& wallet = ManagersHolder::GetManager<QuorralWallet>();
        resultLabel->SetText(ValueFormatter::Format(wallet.GetCurrency(_options.currency)));
    } catch (const std::exception& error) {
        resultLabel->SetText(error.what());
    }
}

}
