/*
 * Evaluates and prints the nodes that need more than a line of code. A node asks its operands in
 * turn, down to the numbers and parameters, both for its value and for its text. Sums are
 * flattened once, when they are built, while products check their size at each evaluation.
 */
#include "core/expression/operations.h"

#include <stdexcept>

namespace quorral::inline core {
namespace expression {
namespace {

/// Powers are bounded one by one; this bounds a long chain of them.
constexpr std::int64_t MaxProductBits = 1 << 22;

std::string Join(const Operands& operands, std::string_view separator) {
    std::string text;
    for (const Operand& operand : operands) {
        // Compares addresses, not values, so that equal operands still get a separator between
        // them.
        if (&operand != &operands.front()) text += separator;
        text += operand->ToString();
    }
    return text;
}

}

std::vector<BigInt> ValuesOf(const Operands& operands) {
    std::vector<BigInt> values;
    for (const Operand& operand : operands) values.push_back(operand->Value());
    return values;
}

OperationSum::OperationSum(const Operands& terms) {
    for (const Operand& term : terms) {
        // A nested sum is flat already, so one level is enough: a+(b-c) ends up as the three terms
        // a, b and the negated c.
        if (const auto* sum = dynamic_cast<const OperationSum*>(term.get())) {
            _values.insert(_values.end(), sum->_values.begin(), sum->_values.end());
        } else {
            _values.push_back(term);
        }
    }
}

BigInt OperationSum::Value() const {
    BigInt sum;
    for (const Operand& term : _values) sum += term->Value();
    return sum;
}

std::string OperationSum::ToString() const {
    return "( " + Join(_values, " + ") + " )";
}

BigInt OperationProduct::Value() const {
    BigInt product = 1;
    for (const Operand& factor : _values) {
        product *= factor->Value();
        // Checked after each factor, so a long chain stops at the first product over the limit.
        if (product.BitLength() > MaxProductBits) {
            throw std::overflow_error("The product is too large");
        }
    }
    return product;
}

std::string OperationProduct::ToString() const {
    return "( " + Join(_values, " * ") + " )";
}

std::string OperationPower::ToString() const {
    return "( " + _value->ToString() + "^" + _power->ToString() + " )";
}

std::string MultiParameterList::ToString() const {
    return Join(_values, ", ");
}

std::string CustomFunction::ToString() const {
    return _name + "( " + Join(_params, ", ") + " )";
}

}
}
