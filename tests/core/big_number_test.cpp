/*
 * Tests `BigNumber` from parsing and printing through arithmetic to roots, powers and logarithms.
 * Exact integer results are compared with Boost's `cpp_int`, elementary functions with a 480-digit
 * decimal type, and formats and errors with fixed texts. Random operands come from a generator
 * with a fixed seed, so a failure can be repeated.
 */
#include "core/big_number/big_number.h"

#include <gmock/gmock.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <random>
#include <sstream>

#include "core/big_number/constants.h"
#include "engine/world.h"

namespace korvel::BigNumbers {

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// `BigNumber` itself, outside the unnamed one.
void PrintTo(const BigNumber& number, std::ostream* out) { *out << number.ExpString(); }

namespace {

using boost::multiprecision::cpp_int;
using Real = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<480>, boost::multiprecision::et_off>;
using testing::HasSubstr;
using testing::StrEq;

auto FailsWith(const char* message) { return testing::ThrowsMessage<BigNumber::BigNumberException>(StrEq(message)); }

class BigNumberTest : public testing::Test {
 protected:
  // The first digit is not zero, so the number really has `length` digits, and the last is not
  // zero either, so there are no trailing zeros. The result is therefore never zero and can serve
  // as a divisor.
  std::string RandomInteger(int length) {
    std::string digits(length, '0');
    // Runs of nines and zeros make the long carries.
    const std::string_view alphabet = random() % 3 == 0 ? "09" : "0123456789";
    for (char& digit : digits) digit = alphabet[random() % alphabet.size()];
    digits.front() = static_cast<char>('1' + random() % 9);
    digits.back() = static_cast<char>('1' + random() % 9);
    return random() % 2 == 0 ? digits : "-" + digits;
  }

  engine::World world;
  std::mt19937 random{1};
};

TEST_F(BigNumberTest, ReadsText) {
  const std::pair<std::string, std::string> cases[] = {
      {"123.45", "123.45"},  {" -1.5E3 ", "-1500"},
      {"1,234.5", "1.2345"}, {".05", "0.05"},
      {"10E3", "10000"},     {"0x1FF", "511"},
      {"%10001000", "136"},  {"%12", "4"},
      {"+5", "5"},           {"007.100", "7.1"},
      {"", "0.0"},           {"12ab", "0.0"},
      {"12x4", "0.0"},       {"e5", "0.0"},
      {"-0", "0.0"},         {"0xffffffffffffffffffffffffffffffff", "340282366920938463463374607431768211455"}};
  // The first comma or point is the decimal separator and a later one is skipped, so `1,234.5`
  // reads as 1.2345. Binary digits are not limited to 0 and 1: `%12` gives 1 * 2 + 2 = 4. The
  // malformed texts in this table read as zero.
  for (const auto& [text, plain] : cases) EXPECT_EQ(BigNumber(text).FullString(), plain) << text;

  // Unlike the malformed texts above, a bad exponent throws. The last of the three has an exponent
  // that still fits an int, but the two digits of the 10 push it one too far.
  EXPECT_THROW(BigNumber("1e"), std::invalid_argument);
  EXPECT_THROW(BigNumber("1e99999999999"), std::out_of_range);
  EXPECT_THROW(BigNumber("10e2147483647"), BigNumber::BigNumberException);
  BigNumber kept = 7;
  // Without its `0x` prefix the text is rejected, and the target must keep its old value.
  EXPECT_THAT([&] { BigNumber::SetFromHexString(kept, "FF"); }, FailsWith("illegal input string"));
  EXPECT_EQ(kept, 7);
}

TEST_F(BigNumberTest, ConvertsMachineNumbers) {
  EXPECT_EQ(BigNumber(INT64_MIN).FullString(), "-9223372036854775808");
  EXPECT_EQ(BigNumber(1000), "1e3");
  // Doubles are taken over with 15 significant digits, which hides the binary tail.
  EXPECT_EQ(BigNumber(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(BigNumber(0.1f), "0.1");
  EXPECT_EQ(BigNumber(NAN), 0);
  EXPECT_EQ(BigNumber("-123.45").ToDouble(), -123.45);
  EXPECT_EQ(BigNumber("-1e60").ToFloat(), -INFINITY);
  EXPECT_EQ(BigNumber("1e-2000000000").ToDouble(), 0);
  EXPECT_EQ(BigNumber::ExpStringToDouble("1.2345E+2"), 123.45);
}

TEST_F(BigNumberTest, WritesIntegerAndExponentForms) {
  EXPECT_EQ(BigNumber(-2.7).IntString(), "-2");
  EXPECT_EQ(BigNumber(-0.999).IntString(), "0");
  // A digit count of -1 keeps all digits. Otherwise the mantissa is rounded, 1.2345 to 1.235, and
  // a carry can raise the exponent: 9.99 with one digit becomes 1.0E+1.
  const std::tuple<BigNumber, int, std::string> cases[] = {
      {123.45, -1, "1.2345E+2"}, {123.45, 3, "1.235E+2"}, {-0.05, -1, "-5E-2"}, {5, 2, "5.00E+0"},
      {9.99, 1, "1.0E+1"},       {0, -1, "0.0E+0"},       {0, 0, "0E+0"},       {0, 3, "0.000E+0"}};
  for (const auto& [number, digits, text] : cases) EXPECT_EQ(BigNumber::ToExpString(number, digits), text);
}

TEST_F(BigNumberTest, OrdersAndRounds) {
  const std::vector<BigNumber> ascending = {-100, -2.51, -2.5, -0.05, 0, 0.05, 0.5, 0.501, 1, 10};
  for (size_t i = 0; i < ascending.size(); ++i) {
    for (size_t j = 0; j < ascending.size(); ++j) EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j);
  }
  EXPECT_EQ(BigNumber(1.53456).Round(4), 1.5346);
  EXPECT_EQ(BigNumber(1.53456).Round(2), 1.53);
  EXPECT_EQ(BigNumber(-2.5).Round(0), -3);
  for (const double value : {-2.5, -2.0, -0.5, 0.0, 0.05, 2.1, 99.5}) {
    EXPECT_EQ(BigNumber(value).Floor(), std::floor(value));
    EXPECT_EQ(BigNumber(value).Ceil(), std::ceil(value));
  }
}

TEST_F(BigNumberTest, ArithmeticAgreesWithTheReferenceOnBothSidesOfTheTransformThreshold) {
  const int lengths[] = {1, 2, 3, 7, 40, 93, 94, 95, 96, 128, 129, 700};
  for (const int aLength : lengths) {
    for (const int bLength : lengths) {
      const std::string aText = RandomInteger(aLength) + std::string(random() % 4, '0');
      const std::string bText = RandomInteger(bLength);
      SCOPED_TRACE(aText + " and " + bText);
      const BigNumber a = aText, b = bText;
      const cpp_int x(aText), y(bText);
      EXPECT_EQ((a + b).IntString(), cpp_int(x + y).str());
      EXPECT_EQ((a - b).IntString(), cpp_int(x - y).str());
      EXPECT_EQ((a * b).IntString(), cpp_int(x * y).str());
      // Shifting by 30 makes the first 30 decimal places part of the integer, so they can be
      // compared with an integer division. Both sides cut towards zero, and the 40 places asked
      // for leave some to spare.
      EXPECT_EQ(a.DividedBy(b, 40).Shifted(30).IntString(), cpp_int(x * pow(cpp_int(10), 30) / y).str());
      EXPECT_EQ((a * b).DividedBy(b, aLength), a);
      BigNumber convolved;
      // Calling the transform directly also tests it at lengths where the operator may choose
      // another method.
      BigNumber::FastMul(a, b, convolved);
      EXPECT_EQ(convolved, a * b);
    }
  }
}

TEST_F(BigNumberTest, LongProductsStayExactOnAllNines) {
  // (10^n - 1)^2, the worst case for the transform's rounding, at its longest and just beyond.
  for (const int length : {1 << 20, (1 << 20) + 2}) {
    const BigNumber nines = std::string(length, '9');
    // Beyond the longest square, the second factor shrinks to 100 nines.
    const BigNumber other = length == 1 << 20 ? nines : BigNumber(std::string(100, '9'));
    // As `nines` is 10^length - 1, the product equals the shifted factor minus the factor: 99 * 9
    // = 900 - 9. `EXPECT_TRUE` keeps a failure from printing a million digits.
    EXPECT_TRUE(nines * other == other.Shifted(length) - other);
  }
}

TEST_F(BigNumberTest, QuotientsAreCutToTheirPlaces) {
  EXPECT_EQ(BigNumber::SignificantDigits(BigNumber(1) / 3), 10001);
  EXPECT_EQ(BigNumber(5) / 0.5, 10);
  EXPECT_EQ(BigNumber(3).Rez(), "0.33333");
  // The quotient carries one place more than asked, five for 4, and the rest is cut without
  // rounding, so -2/3 ends in 6.
  EXPECT_EQ(BigNumber(1000).DividedBy(3, 4), "333.33333");
  EXPECT_EQ(BigNumber(-2).DividedBy(3, 4), "-0.66666");
  EXPECT_EQ(BigNumber(10) / 5.0f, "2.00000002980232");
  EXPECT_THAT([] { BigNumber(0) / 0; }, FailsWith("Division by Zero"));
}

TEST_F(BigNumberTest, ComputesTheKnownConstants) {
  BigNumber pi;
  BigNumber::CalculatePiMachin(pi, 131);
  EXPECT_EQ(pi, BN_PI());
  BigNumber::CalculatePiAGM(pi, 131);
  EXPECT_EQ(pi, BN_PI());
  BigNumber::CalculatePiAGM(pi, 800);
  EXPECT_EQ(pi.FullString().substr(0, 52), "3.14159265358979323846264338327950288419716939937510");
  // Skipping the two characters of `3.` and 761 decimals reaches the well-known run of six nines
  // in pi.
  EXPECT_EQ(pi.FullString().substr(2 + 761, 6), "999999");

  const LogConstants authored;
  EXPECT_EQ(BigNumber(1).Exp(132), BN_E());
  EXPECT_EQ(BigNumber(2).Log(131), authored.BN_lc_log2);
  EXPECT_EQ(BigNumber(3).Log(131), BN_lc_log_3());
  // The constants are worked out again to more places and rounded back, which confirms the
  // authored digits up to the last one.
  EXPECT_EQ(CheckLogPlaces(200).BN_lc_log10.Round(131), authored.BN_lc_log10);
  EXPECT_EQ(CheckLogPlaces(200).BN_lc_log10R.Round(131), authored.BN_lc_log10R);
  EXPECT_EQ(BigNumber(2).Sqrt(50), "1.41421356237309504880168872420969807856967187537695");
}

TEST_F(BigNumberTest, ElementaryFunctionsAgreeWithTheReference) {
  const auto rounded = [](const Real& value, int places) {
    // 450 digits are taken from the reference, which leaves a reserve beyond the 400 places of the
    // largest case, so the rounding happens once and in `BigNumber`.
    return BigNumber(value.str(450, std::ios::scientific)).Round(places);
  };
  for (const int places : {0, 4, 60, 400}) {
    for (const std::string text : {"0.0005", "0.3", "1.00001", "0.9993", "7", "123456.789", "4e-30"}) {
      SCOPED_TRACE(text + " to " + std::to_string(places));
      const BigNumber x = text;
      const Real reference(text);
      EXPECT_EQ(x.Sqrt(places), rounded(sqrt(reference), places));
      EXPECT_EQ(x.Exp(places), rounded(exp(reference), places));
      EXPECT_EQ(x.Neg().Exp(places), rounded(exp(-reference), places));
      EXPECT_EQ(x.Log(places), rounded(log(reference), places));
      EXPECT_EQ(x.Log10(places), rounded(log10(reference), places));
      EXPECT_EQ(x.Pow(37, places), rounded(pow(reference, 37), places));
      EXPECT_EQ(x.Pow(-1.75, places), rounded(pow(reference, Real("-1.75")), places));
    }
  }
  // `BN_E()` is e cut to a limited length, so its logarithm is not exactly 1 at 150 places. The
  // reference therefore starts from the same digits.
  EXPECT_EQ(BN_E().Log(150), rounded(log(Real(BN_E().FullString())), 150));
}

TEST_F(BigNumberTest, ElementaryFunctionsAtTheEdgesOfTheirDomains) {
  EXPECT_EQ(BigNumber(0.0001).Sqrt(), 0.01);
  EXPECT_EQ(BigNumber(4).Pow(0.5), 2);
  EXPECT_EQ(BigNumber(-2).Pow(BigNumber(-3)), -0.125);
  EXPECT_EQ(BigNumber(0).Pow(0), 1);
  EXPECT_EQ(BigNumber(0).Pow(-3), 0);
  EXPECT_EQ(BigNumber(1).Log(), 0);
  EXPECT_EQ(BigNumber(1000).Log10(), 3);
  EXPECT_THAT([] { BigNumber(-1).Sqrt(); }, FailsWith("'Sqrt',Invalid Argument"));
  EXPECT_THAT([] { BigNumber(0).Log(); }, FailsWith(" 'Log', Negative argument"));
  // A fractional power goes through the logarithm, hence the message about `Log`. The whole
  // exponent -3 above works on the same negative base.
  EXPECT_THAT([] { BigNumber(-2).Pow(0.5); }, FailsWith(" 'Log', Negative argument"));
  EXPECT_THAT([] { BigNumber("2e9").Exp(); }, FailsWith("'Exp', Input too large, Overflow"));
}

TEST_F(BigNumberTest, ShortNotation) {
  // Digits are cut, not rounded, so 999.999 stays below 1000. Two-letter units start at 10^15, and
  // zz is the last of 26 * 26 = 676, at 15 + 675 * 3 = 2040.
  const std::pair<BigNumber, std::string> written[] = {{0, "0.00"},         {12.5, "12.50"},       {999.999, "999.99"},
                                                       {999999, "999.99K"}, {-123456, "-123.45K"}, {"1e15", "1.00aa"},
                                                       {"1e2040", "1.00zz"}};
  for (const auto& [number, text] : written) EXPECT_EQ(number.ToString(), text);
  EXPECT_EQ(BigNumber(1234567).ToShortString(6, 2), "1,234.56K");
  EXPECT_EQ(BigNumber(1234567).ToShortString(2, 2), "1234567");

  const std::pair<std::string, BigNumber> read[] = {{"1.5k", 1500}, {"1,234.5M", 1234500000},
                                                    {"-.5K", -500}, {"2aa", "2e15"},
                                                    {"1500", 1500}, {"1.5AA", 0},
                                                    {"1aaa", 0},    {"", 0}};
  for (const auto& [text, number] : read) EXPECT_EQ(BigNumber::FromShortString(text), number) << text;

  // Writing this number has to come before the next line: `1aaa` read as 0 in the table above, and
  // is understood only once the three-letter unit has been needed for output.
  EXPECT_EQ(BigNumber("1e2043").ToString(), "1.00aaa");
  EXPECT_EQ(BigNumber::FromShortString("1aaa"), "1e2043");
  EXPECT_THROW(BigNumber("1e2000000000").ToString(), std::out_of_range);
}

TEST_F(BigNumberTest, Percent) {
  EXPECT_EQ(BigNumber::Percent(50, 200), 25);
  // Both operands exceed the float range of about 3.4e38, so they have to be divided before any
  // narrowing to float.
  EXPECT_EQ(BigNumber::Percent("3e40", "2e40"), 150);
  EXPECT_EQ(BigNumber::Percent(1, 1000), 0.1f);
  EXPECT_EQ(BigNumber::Percent(1, 10000), 0.0001f);
  EXPECT_EQ(BigNumber::Percent(1, 0.5), 200);
  EXPECT_THAT([] { BigNumber::Percent(5, 0); }, FailsWith("Division by Zero"));
}

TEST_F(BigNumberTest, DemonstrationRunsToItsEnd) {
  std::ostringstream console;
  // The demonstration prints its division error and carries on, so the closing prompt shows that
  // it got through. 1000! is about 402.39 * 10^2565, and ags is (2565 - 2043) / 3 = 174 units
  // after aaa.
  BigNumber::DoTest(console);
  EXPECT_THAT(console.str(), testing::AllOf(HasSubstr("assigned value was: 511(511.00)\n"),
                                            HasSubstr("the result of 0.5 pow 0.5=0.70710678118654752\n"),
                                            HasSubstr("Exception in operation: Division by Zero\n"),
                                            HasSubstr("the result of 1000!=402.39ags\n"),
                                            HasSubstr("604722\nPress 'x' key to quit test\n")));
}

}  // namespace
}  // namespace korvel::BigNumbers
