// The exact integer expressions in which prices and rewards are written.
//
// Brackets are cut out first and replaced by tokens. The text is then split on one operator at a
// time, in the order , + - * / ^, and each piece is parsed by the same rule. The formulas rely on
// what follows from that: 10*3/4 is 10*(3/4), 8/2/2 ignores its third operand, 5--3 is 2, 2*-3 is
// an error, whatever touches a bracket is dropped, and an identifier is 0 until it is bound.
#pragma once

#include <map>
#include <stdexcept>
#include <string_view>

#include "core/expression/operations.h"

namespace quorral::inline core {

/// A parsed text. Copies share their parameters.
class Expression : public IValue {
public:
    /// For registered functions to reject their parameters with; the parser never throws it.
    class ParameterException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    using ParameterList = std::vector<std::shared_ptr<expression::Parameter>>;
    using ExpressionDelegate = expression::Function;
    using MultiResultDelegate = std::function<std::vector<BigInt>(const std::vector<BigInt>&)>;

    static Expression Parse(std::string_view text);

    BigInt Value() const override { return expressionTree->Value(); }
    std::string ToString() const override { return expressionTree->ToString(); }
    /// The values of a list separated by commas; none for any other expression.
    std::vector<BigInt> MultiValue() const;

    /// Binds the values to the parameters, as far as both go and skipping null ones, and evaluates.
    BigInt Invoke(const std::vector<BigInt>& values, const ParameterList& list) const;
    std::vector<BigInt> InvokeMultiResult(const std::vector<BigInt>& values,
                                          const ParameterList& list) const;
    /// A function that takes the identifiers' values in that order.
    ExpressionDelegate ToDelegate(const std::vector<std::string>& order) const;
    MultiResultDelegate ToMultiResultDelegate(const std::vector<std::string>& order) const;

    std::map<std::string, std::shared_ptr<expression::Parameter>> parameters;
    expression::Operand expressionTree;

private:
    ParameterList ListParameters(const std::vector<std::string>& order) const;
};

class ExpressionParser {
public:
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static BigInt Eval(std::string_view text) { return ExpressionParser().Evaluate(text); }

    Expression EvaluateExpression(std::string_view text);
    BigInt Evaluate(std::string_view text) { return EvaluateExpression(text).Value(); }

    void AddFunc(const std::string& name, expression::Function function);
    void AddConst(const std::string& name, std::function<BigInt()> constant);
    void RemoveFunc(const std::string& name) { _funcs.erase(name); }
    void RemoveConst(const std::string& name) { _consts.erase(name); }

private:
    expression::Operand Parse(std::string_view piece, int depth);
    std::string CutOutBrackets(std::string_view text);
    expression::Operands ParseAll(const std::vector<std::string_view>& pieces, int depth);
    expression::Operand ParseDifference(std::string_view text, int depth);
    expression::Operand ParseLeaf(const std::string& text, int depth);
    expression::Operand ParseToken(std::string_view number, int depth);
    bool IsIdentifier(const std::string& text) const;

    /// The token "&k;" stands for entry k.
    std::vector<std::string> _bracketHeap;
    std::map<std::string, std::function<BigInt()>> _consts;
    std::map<std::string, expression::Function> _funcs;
    Expression _context;
    int _parsedPieces = 0;
};

}
