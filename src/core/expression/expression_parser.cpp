/*
 * Parses a formula by splitting its text again and again, without a separate token stream.
 * EvaluateExpression resets the state of the previous text; Parse then splits on the loosest
 * operator it finds and calls itself on the pieces, until ParseLeaf makes a function call, a
 * constant, a number or a parameter. Bracketed text waits in the heap and is parsed when its token
 * is reached. Every use of an identifier shares one Parameter, which is how values can be bound
 * after parsing.
 */
#include "core/expression/expression_parser.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace quorral::inline core {

using namespace expression;

namespace {

constexpr auto None = std::string_view::npos;
/// A token typed into the text can name itself, or double the work at every level.
constexpr int MaxDepth = 400;
// Bounds the whole text rather than one branch: forty levels that each double the work stay far
// below MaxDepth, yet would need over a trillion pieces.
constexpr int MaxPieces = 100'000;

/// Unlike Split, keeps the empty pieces.
std::vector<std::string_view> SplitAll(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != None; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Whatever follows the last separator, even if empty. One separator therefore gives two
    // pieces, which the division in Parse relies on.
    pieces.push_back(text);
    return pieces;
}

// Expects `open` to be at a '('. For "(a(b))" and 0 the depth runs 1, 2, 1, 0 and the result is 5;
// None means that the text ended first.
std::size_t FindClosingBracket(std::string_view text, std::size_t open) {
    int depth = 0;
    for (auto at = open; at < text.size(); ++at) {
        if (text[at] == '(') ++depth;
        if (text[at] == ')' && --depth == 0) return at;
    }
    return None;
}

Operand SumOf(const Operands& terms) {
    // A single term stands for itself, without a sum around it.
    return terms.size() == 1 ? terms.front() : std::make_shared<OperationSum>(terms);
}

void Bind(const std::vector<BigInt>& values, const Expression::ParameterList& list) {
    for (std::size_t index = 0; index < std::min(values.size(), list.size()); ++index) {
        if (list[index]) list[index]->SetValue(values[index]);
    }
}

}

Expression Expression::Parse(std::string_view text) {
    return ExpressionParser().EvaluateExpression(text);
}

std::vector<BigInt> Expression::MultiValue() const {
    // Brackets leave no node of their own, so "(1,2)" gives the same two values as "1,2". In
    // "(1,2)+3" the root is a sum, and the result is empty.
    const auto* list = dynamic_cast<const MultiParameterList*>(expressionTree.get());
    return list ? ValuesOf(list->Parameters()) : std::vector<BigInt>();
}

BigInt Expression::Invoke(const std::vector<BigInt>& values, const ParameterList& list) const {
    // The values stay bound after the call, for all copies of this expression. If fewer values
    // than parameters are given, the rest keep what they had.
    Bind(values, list);
    return Value();
}

std::vector<BigInt> Expression::InvokeMultiResult(const std::vector<BigInt>& values,
                                                  const ParameterList& list) const {
    Bind(values, list);
    return MultiValue();
}

Expression::ExpressionDelegate Expression::ToDelegate(const std::vector<std::string>& order) const {
    // The copy keeps the tree alive, so the delegate may outlive this object. The names are looked
    // up once, here, and not on each call.
    return [self = *this, list = ListParameters(order)](const std::vector<BigInt>& values) {
        return self.Invoke(values, list);
    };
}

Expression::MultiResultDelegate Expression::ToMultiResultDelegate(
    const std::vector<std::string>& order) const {
    return [self = *this, list = ListParameters(order)](const std::vector<BigInt>& values) {
        return self.InvokeMultiResult(values, list);
    };
}

Expression::ParameterList Expression::ListParameters(const std::vector<std::string>& order) const {
    ParameterList list;
    for (const std::string& name : order) {
        // A name that the formula lacks keeps its place as null, so that later values still meet
        // their own parameters: the order x, y, z for "x+z" gives x, null, z.
        list.push_back(parameters.contains(name) ? parameters.at(name) : nullptr);
    }
    return list;
}

Expression ExpressionParser::EvaluateExpression(std::string_view text) {
    // Registered functions and constants are kept from one text to the next.
    _context = {};
    _bracketHeap.clear();
    _parsedPieces = 0;
    _context.expressionTree = Parse(text, 0);
    return std::move(_context);
}

void ExpressionParser::AddFunc(const std::string& name, Function function) {
    _funcs[name] = std::move(function);
}

void ExpressionParser::AddConst(const std::string& name, std::function<BigInt()> constant) {
    _consts[name] = std::move(constant);
}

Operand ExpressionParser::Parse(std::string_view piece, int depth) {
    if (++depth > MaxDepth || ++_parsedPieces > MaxPieces) {
        throw ParseException("The expression is nested too deeply");
    }
    const std::string text = CutOutBrackets(Trim(piece));
    const auto has = [&](char symbol) { return text.find(symbol) != None; };

    // The operator split first ends up nearest the root and so binds loosest: 1+2*3 becomes 1 and
    // 2*3, which gives 7.
    if (has(',')) return std::make_shared<MultiParameterList>(ParseAll(Split(text, ','), depth));
    if (has('+')) return SumOf(ParseAll(Split(text, '+'), depth));
    if (has('-')) return ParseDifference(text, depth);
    // Empty pieces are kept here, so the missing factor in "2*" reaches ParseLeaf and is rejected.
    if (has('*')) return std::make_shared<OperationProduct>(ParseAll(SplitAll(text, '*'), depth));
    if (has('/')) {
        const auto pieces = SplitAll(text, '/');
        const Operands operands = ParseAll({pieces[0], pieces[1]}, depth);
        return std::make_shared<OperationReciprocal>(operands[0], operands[1]);
    }
    // Splits at the first '^' only, and the rest becomes the exponent: 2^3^2 is 2^9, or 512.
    if (const auto at = text.find('^'); at != None) {
        const Operands operands = ParseAll({text.substr(0, at), text.substr(at + 1)}, depth);
        return std::make_shared<OperationPower>(operands[0], operands[1]);
    }
    return ParseLeaf(text, depth);
}

std::string ExpressionParser::CutOutBrackets(std::string_view text) {
    std::string result;
    for (auto open = text.find('('); open != None; open = text.find('(')) {
        const auto close = FindClosingBracket(text, open);
        if (close == None || close == open + 1) throw ParseException("Bracket not closed!");
        // "2*(3+4)" becomes "2*&0;" and entry 0 holds "3+4". The size is read before the entry is
        // added, so it is that entry's index. Inner brackets stay in the stored text until it is
        // parsed in turn.
        result += fmt::format("{}&{};", text.substr(0, open), _bracketHeap.size());
        _bracketHeap.emplace_back(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

Operands ExpressionParser::ParseAll(const std::vector<std::string_view>& pieces, int depth) {
    Operands operands;
    for (const auto piece : pieces) operands.push_back(Parse(piece, depth));
    return operands;
}

Operand ExpressionParser::ParseDifference(std::string_view text, int depth) {
    Operands terms = ParseAll(Split(text, '-'), depth);
    // The first term is negated only if the text starts with a minus: "-a-b" negates both terms,
    // "a-b" only b.
    for (std::size_t index = text.starts_with('-') ? 0 : 1; index < terms.size(); ++index) {
        terms[index] = std::make_shared<OperationNegate>(terms[index]);
    }
    return SumOf(terms);
}

Operand ExpressionParser::ParseLeaf(const std::string& text, int depth) {
    const auto tokenStart = text.find('&');
    const auto tokenEnd = text.find(';');

    // A call such as "f(1,2)" arrives as "f&0;", with the name in front of the token. A bare token
    // has an empty name and goes on to ParseToken.
    if (const auto name = text.substr(0, tokenStart);
        tokenStart != None && !name.empty() && _funcs.contains(name)) {
        const Operand argument = Parse(text.substr(tokenStart), depth);
        const auto* list = dynamic_cast<const MultiParameterList*>(argument.get());
        return std::make_shared<CustomFunction>(name, _funcs.at(name),
                                                list ? list->Parameters() : Operands{argument});
    }
    if (_consts.contains(text)) {
        // The constant is asked at each evaluation, not once at parsing, so its value may change
        // in between.
        const auto call = [constant = _consts.at(text)](const auto&) { return constant(); };
        return std::make_shared<CustomFunction>(text, call, Operands());
    }
    // The shortest token, "&0;", has its semicolon at index 2.
    if (tokenStart != None && tokenEnd != None && tokenEnd >= 2) {
        if (tokenEnd < tokenStart) throw std::out_of_range("A token ends before it starts");
        return ParseToken(text.substr(tokenStart + 1, tokenEnd - tokenStart - 1), depth);
    }
    if (const auto number = BigInt::Parse(text)) return std::make_shared<Number>(*number);
    if (!IsIdentifier(text)) throw ParseException("Reached unexpected end within the parsing tree");

    auto& parameter = _context.parameters[text];
    // A name met before gives back its existing parameter, so one binding reaches both factors of
    // x*x.
    if (!parameter) parameter = std::make_shared<Parameter>(text);
    return parameter;
}

Operand ExpressionParser::ParseToken(std::string_view number, int depth) {
    const auto index = BigInt::Parse(Trim(number));
    // Compared while still a BigInt, so that an index too large for an int is refused before it is
    // narrowed.
    if (!index || *index >= std::ssize(_bracketHeap)) {
        throw ParseException("Can't parse substitude token");
    }
    // A copy, because parsing it may grow the heap.
    const std::string text = _bracketHeap[index->ToInt()];
    return Parse(text, depth);
}

bool ExpressionParser::IsIdentifier(const std::string& text) const {
    // A function's name without brackets is no identifier, so it does not quietly become a
    // parameter of value 0.
    if (text.empty() || text.find(' ') != None || _funcs.contains(text)) return false;
    const char first = ToLower(text).front();
    return (first >= 'a' && first <= 'z') || first == '$' || text.starts_with("§");
}

}
