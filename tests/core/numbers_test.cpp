/*
 * Fixes the results of the expression parser and of the formatting and arithmetic of big amounts.
 * An expression is evaluated at once, or kept and turned into a function of named parameters. The
 * amount tests in turn use the parser to write large inputs such as 10^90. Some expected values
 * differ from ordinary arithmetic, and a change to the grammar has to keep them.
 */
#include <gmock/gmock.h>

#include "core/expression/expression_parser.h"
#include "core/numbers/big_integer_extensions.h"
#include "core/numbers/value_formatter.h"

namespace quorral {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Division binds tighter than multiplication, so 10*3/4 is 10*(3/4) = 0. A chain of divisions
// stops after the second operand: 8/2/2 is 4. Powers group from the right, so 2^3^2 is 2^9. A
// doubled minus counts once, an unbound name is 0, and of a list the first value is taken.
TEST(ExpressionTest, KeepsEveryOddityOfTheGrammar) {
    const std::pair<const char*, int> cases[] = {{"2+3*4", 14},
                                                 {"2^10", 1024},
                                                 {"2^3^2", 512},
                                                 {"(2^3)^2", 64},
                                                 {"10*3/4", 0},
                                                 {"10/4*3", 6},
                                                 {"7/2", 3},
                                                 {"-7/2", -3},
                                                 {"8/2/2", 4},
                                                 {"8/2/", 4},
                                                 {"-(2+3)", -5},
                                                 {"5--3", 2},
                                                 {"5-", 5},
                                                 {"3(4)", 4},
                                                 {"f(4)", 4},
                                                 {"(5)7", 5},
                                                 {"1,2", 1},
                                                 {"(1,2)+3", 4},
                                                 {",", 0},
                                                 {"+", 0},
                                                 {"-", 0},
                                                 {"x", 0},
                                                 {"X", 0},
                                                 {"$a", 0},
                                                 {"§", 0},
                                                 {"x+1", 1},
                                                 {"x*5", 0},
                                                 {"  12 ", 12},
                                                 {"007", 7},
                                                 {"(0-7)/2", -3},
                                                 {"1^2000000000", 1},
                                                 {"((1+2)*(3+4)) - (5)", 16}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseExpression(text), value) << text;
    EXPECT_EQ(ParseExpression("10^30").ToString(), "1" + std::string(30, '0'));
}

TEST(ExpressionTest, SaysWhatItCannotParse) {
    // Messages are compared whole, so their exact spelling is part of what callers see.
    const auto expectFailure = [](std::vector<const char*> texts, const char* message) {
        for (const char* text : texts) {
            EXPECT_THAT([=] { ParseExpression(text); },
                        ThrowsMessage<ExpressionParser::ParseException>(StrEq(message)))
                << text;
        }
    };
    // A minus right after *, / or ^ is refused; a negative operand has to be bracketed, as in
    // (0-7)/2.
    expectFailure({"2*-3", "7/-2", "2^-1", "_x", "1x", "1 2", "1.5", "", "1)"},
                  "Reached unexpected end within the parsing tree");
    expectFailure({"()", "(1"}, "Bracket not closed!");
    expectFailure({"&0;", "(1)+&x;"}, "Can't parse substitude token");
}

TEST(ExpressionTest, FailsInsteadOfRunningAway) {
    std::string doubling = "(1)";
    // Every new bracket refers twice to the one before it, so a plain expansion would double 60
    // times, to about 2^60 terms.
    for (int level = 0; level < 60; ++level) doubling += fmt::format("+(&{0};+&{0};)", level);
    const std::string nested = std::string(20000, '(') + "1" + std::string(20000, ')');
    for (const std::string& text :
         std::vector<std::string>{"(&0;)", "9^9^9", "(2^999999)^999999", "5/0", "2^(0-1)",
                                  "2^(2^40)", "ab;&", doubling, nested}) {
        // Some texts are over 40000 characters long, so a failure prints just the beginning.
        EXPECT_THROW(ParseExpression(text), std::exception) << text.substr(0, 20);
    }
    EXPECT_THROW(ParseExpression("10^30").ToInt(), std::overflow_error);
}

TEST(ExpressionTest, FillsPlaceholders) {
    EXPECT_EQ(ParseExpression("{0}*{1}+{2}", 3, BigInt(4), 5), 17);
    EXPECT_EQ(ParseExpression("{0}*2", -3), -6);
    // The argument behaves as if written into the text: 2*-3 is refused like the literal form,
    // while -3*2 above is fine.
    EXPECT_THROW(ParseExpression("2*{0}", -3), std::exception);
    EXPECT_THROW(ParseExpression("{1}(2)", 1), std::invalid_argument);
}

TEST(ExpressionTest, BindsIdentifiersFunctionsAndConstants) {
    ExpressionParser parser;
    parser.AddFunc("max", [](const auto& values) { return std::max(values.at(0), values.at(1)); });
    parser.AddConst("ten", [] { return 10; });
    // Values follow the order of the name list, not of the text: x is 3, so max(3, 10)*3 = 30.
    EXPECT_EQ(parser.EvaluateExpression("max(x, ten)*x").ToDelegate({"y", "x"})({1, 3}), 30);
    EXPECT_THAT(Expression::Parse("a, a+1").ToMultiResultDelegate({"a"})({4}), ElementsAre(4, 5));
    EXPECT_EQ(Expression::Parse("1+2-x^2").ToString(), "( 1 + 2 + ( -( x[0]^2 ) ) )");
}

TEST(AmountTest, ShortFormCutsInsteadOfRounding) {
    // 1999 is 1.999 thousand and is cut to 1,9K; a zero tenth is dropped, so 1050 gives 1K. The
    // amount -5000 is not shortened, and 999998 already moves up to 0,9M. After the last letter
    // suffix comes Inf, where the number can pass 999.
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},        {"-5000", "-5000"},  {"1000", "1K"},       {"1050", "1K"},
        {"1999", "1,9K"},      {"12345", "12,3K"},  {"999997", "999,9K"}, {"999998", "0,9M"},
        {"999999999", "0,9B"}, {"25*10^8", "2,5B"}, {"10^15", "1aa"},     {"10^90", "1zz"},
        {"10^93", "1Aa"},      {"10^195", "1II"},   {"10^267", "1AH"},    {"10^273", "1000Inf"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(ValueFormatter::Format(ParseExpression(amount)), text);
    }
}

TEST(AmountTest, GroupsDigits) {
    EXPECT_EQ(fmt::format("{}", BigInt(-1234567)), "-1234567");
    EXPECT_EQ(ToCurrencyString(1234567), "1.234.567");
    EXPECT_EQ(ToCurrencyString(-123456), "-123.456");
    EXPECT_EQ(ToReadableString(123), "123");
    EXPECT_EQ(ToReadableString(1000), "1 000");
}

TEST(AmountTest, RootsAndFractionsTruncate) {
    for (int n = 0; n < 200; ++n) EXPECT_TRUE(IsSqrt(n, Sqrt(n))) << n;
    // The square of 10^20 is one too large, so the root is 10^20-1; a double could not hold the
    // difference.
    EXPECT_EQ(Sqrt(ParseExpression("10^40-1")), ParseExpression("10^20-1"));
    // The exact product is 33336; 33340 is what the factor gives at four decimals, 0.3334.
    EXPECT_EQ(MultiplyByDouble(100000, 0.33336), 33340);
}

}
}
