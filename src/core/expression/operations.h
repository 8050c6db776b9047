// The nodes of an expression's tree. Each computes its value anew whenever it is asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers/big_int.h"

namespace quorral::inline core {

// What a single node and a whole Expression have in common. Nodes hold their operands through
// shared pointers to const, so a subtree may belong to several trees and lives as long as one of
// them does.
class IValue {
public:
    virtual ~IValue() = default;

    // An exception from an operand passes through the nodes above it, such as the one
    // OperationProduct throws for a result that is too large.
    virtual BigInt Value() const = 0;
    /// For diagnostics.
    virtual std::string ToString() const = 0;
};

namespace expression {

using Operand = std::shared_ptr<const IValue>;
using Operands = std::vector<Operand>;
using Function = std::function<BigInt(const std::vector<BigInt>&)>;

// Evaluates from first to last and keeps the order, so that arguments match their positions. No
// operands give an empty vector.
std::vector<BigInt> ValuesOf(const Operands& operands);

class Number : public IValue {
public:
    explicit Number(BigInt value) : _value(std::move(value)) {}

    BigInt Value() const override { return _value; }
    std::string ToString() const override { return _value.ToString(); }
    // Operands are pointers to const, so binding goes through the non-const pointers in an
    // Expression's parameter map. The next evaluation of the tree uses the new value.
    void SetValue(BigInt value) { _value = std::move(value); }

private:
    BigInt _value;
};

/// An identifier: 0 until it is bound.
class Parameter : public Number {
public:
    explicit Parameter(std::string name) : Number(0), _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::string ToString() const override { return _name + "[" + Number::ToString() + "]"; }

private:
    std::string _name;
};

class OperationSum : public IValue {
public:
    /// A term that is itself a sum gives its own terms.
    explicit OperationSum(const Operands& terms);

    BigInt Value() const override;
    std::string ToString() const override;

private:
    // Holds no sum itself, since the constructor has taken nested ones apart.
    Operands _values;
};

// Multiplies from left to right, starting at 1. Unlike sums, nested products stay nested.
class OperationProduct : public IValue {
public:
    explicit OperationProduct(Operands factors) : _values(std::move(factors)) {}

    BigInt Value() const override;
    std::string ToString() const override;

private:
    Operands _values;
};

/// Division, truncated toward zero.
class OperationReciprocal : public IValue {
public:
    OperationReciprocal(Operand dividend, Operand divisor)
        : _dividend(std::move(dividend)), _divisor(std::move(divisor)) {}

    // 7 by 2 gives 3, and -7 by 2 gives -3.
    BigInt Value() const override { return _dividend->Value() / _divisor->Value(); }
    std::string ToString() const override { return {}; }

private:
    Operand _dividend;
    Operand _divisor;
};

class OperationPower : public IValue {
public:
    OperationPower(Operand base, Operand power)
        : _value(std::move(base)), _power(std::move(power)) {}

    // The exponent has to pass through an int, while the base stays a BigInt.
    BigInt Value() const override { return BigInt::Pow(_value->Value(), _power->Value().ToInt()); }
    std::string ToString() const override;

private:
    Operand _value;
    Operand _power;
};

// Lets a difference be stored as a sum: a-b is the sum of a and the negated b.
class OperationNegate : public IValue {
public:
    explicit OperationNegate(Operand value) : _value(std::move(value)) {}

    BigInt Value() const override { return -_value->Value(); }
    std::string ToString() const override { return "( -" + _value->ToString() + " )"; }

private:
    Operand _value;
};

/// Values separated by commas. As one value it is the first, or 0.
class MultiParameterList : public IValue {
public:
    explicit MultiParameterList(Operands values) : _values(std::move(values)) {}

    // For callers that need every value, such as a function call that spreads a list over its
    // arguments.
    const Operands& Parameters() const { return _values; }
    BigInt Value() const override { return _values.empty() ? 0 : _values.front()->Value(); }
    std::string ToString() const override;

private:
    Operands _values;
};

// A call of a registered function, or a constant, which is a call without parameters. It owns its
// copy of the function, so removing that one from the parser leaves parsed expressions working.
class CustomFunction : public IValue {
public:
    CustomFunction(std::string name, Function function, Operands parameters)
        : _name(std::move(name)), _delegate(std::move(function)), _params(std::move(parameters)) {}

    // All arguments are evaluated before the call, even those that the function ignores.
    BigInt Value() const override { return _delegate(ValuesOf(_params)); }
    std::string ToString() const override;

private:
    std::string _name;
    Function _delegate;
    Operands _params;
};

}
}
