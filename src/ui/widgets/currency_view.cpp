#include "ui/widgets/currency_view.h"

#include "core/numbers/value_formatter.h"

namespace quorral::ui {

std::string AmountText(const BigInt& amount) {
    return amount == amount.ToIntClamped() ? ToCurrencyString(amount)
                                           : ValueFormatter::Format(amount);
}

void CountingLabel::Describe(Fields& fields) {
    fields.Add("label", label).Add("valueChangeDuration", valueChangeDuration);
    fields.Add("scaleDuration", scaleDuration).Add("scaleValue", scaleValue);
    fields.Add("unScaleValue", unScaleValue);
}

void CountingLabel::ShowAmount(const BigInt& amount, bool immediately) {
    const int target = amount.ToIntClamped();
    const auto show = [=, this](int value) {
        label->SetText(AmountText(value == target ? amount : value));
    };
    if (immediately) {
        _currentValue = target;
        GetNode().SetScale(unScaleValue);
        return show(target);
    }
    NewSequence()
        .Append(Scale(this, scaleValue, scaleDuration / 2))
        .Join(Count(_currentValue, target, valueChangeDuration, show).OnComplete([=, this] {
            _currentValue = target;
        }))
        .Append(Scale(this, unScaleValue, scaleDuration / 2));
}

}
