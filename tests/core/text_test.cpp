/*
 * Pins down text handling: short numbers, format strings, e-mail checks, case changes,
 * translation, durations, hashes, query strings and random names. Most tests are tables of input
 * and expected text, chosen at the edges where rounding and cutting differ or where input stops
 * being valid. Tests that need translation, hashing or random values construct a World first. The
 * last test feeds random fragments to the parsers and formatters, where only the big number parser
 * may refuse its input by throwing.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <set>

#include "core/big_number/big_number.h"
#include "core/helper.h"
#include "core/prelude.h"
#include "core/text/duration_format.h"
#include "core/text/fake_name.h"
#include "core/text/number_ext.h"
#include "core/text/string_ext.h"
#include "core/text/uri_ext.h"
#include "engine/data/assets.h"

namespace korvel {
namespace {

using NumberExt::ToShortString;
using StringExt::Format;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::Pair;

TEST(NumberExt, ShortFormCutsAndAddsASuffix) {
  // Digits behind the cut are dropped, not rounded: 999,999 gives 999.99K and not 1.00M. Sign and
  // cut are independent, so -123,456 gives -123.45K. After T the suffixes continue with pairs of
  // letters, and a text of 3000 digits still ends in zz.
  const std::pair<std::string, std::string> cases[] = {
      {ToShortString(int64_t{999}), "999"},
      {ToShortString(int64_t{1000}), "1.00K"},
      {ToShortString(int64_t{999'999}), "999.99K"},
      {ToShortString(int64_t{12'345'678'901'234}), "12.34T"},
      {ToShortString(int64_t{1500}, 4), "1,500.00"},
      {ToShortString(int64_t{-123'456}), "-123.45K"},
      {ToShortString(INT64_MAX), "9.22ab"},
      {ToShortString(1'234'567), "1M"},
      {ToShortString(1'234'567, 6), "1,234K"},
      {ToShortString(1'234'567, 2), "1234567"},
      {ToShortString(2.5), "3"},
      {ToShortString(-0.2), "0"},
      {ToShortString(1e11f), "100.00B"},
      {ToShortString(1e15), "1.00aa"},
      {ToShortString("12.5", 4, 3), "12.500"},
      {ToShortString(std::string(3000, '7')), "777zz"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberExt, IsNumeric) {
  // Besides plain numbers this accepts grouping commas, a sign at the end, brackets and the
  // general currency sign.
  for (const char* text : {"1", " -1.5e+3 ", "1,000.", ".5", "(12)", "5-", "¤3"}) {
    EXPECT_TRUE(NumberExt::IsNumeric(text)) << text;
  }
  for (const char* text : {"", ".", "1e", "(1", "-1-", "1.2.3", "0x1f", ",1", "1 2"}) {
    EXPECT_FALSE(NumberExt::IsNumeric(text)) << text;
  }
  EXPECT_TRUE(NumberExt::IsNumeric(1e30));
  // A bool converts to a number in C++ but must not count as one, and neither does an empty
  // optional.
  EXPECT_FALSE(NumberExt::IsNumeric(true));
  EXPECT_FALSE(NumberExt::IsNumeric(std::optional<int>()));
}

TEST(StringExt, FormatFillsWhatItCanAndLeavesTheRest) {
  // Doubled braces stand for single ones, so three in a row are a literal brace followed by a
  // placeholder.
  EXPECT_EQ(Format("{1} {0} {{{1}}} {2}", 1.5f, "a", 3.0), "a 1.5 {a} 3");
  // Halves are rounded away from zero: 0.25 becomes 0.3 and 59.5 becomes 60. Each # shows a digit
  // only if there is one, so 0.25 gains no third decimal.
  EXPECT_EQ(Format("{0:N0} {1:0.0} {2:0.} {3:00} {3:D3} {1:0.###}", -1234567, 0.25, 59.5f, 7),
            "-1,234,567 0.3 60 07 007 0.25");
  // A positive width aligns to the right, a negative one to the left.
  EXPECT_EQ(Format("[{0,3}][{0,-3}]", 1), "[  1][1  ]");
  // An index without an argument, a name, a huge width and stray braces stay as written instead of
  // throwing or filling memory.
  EXPECT_EQ(Format("{1} {[name]} {0,999999999} } {", 1), "{1} {[name]} {0,999999999} } {");
}

TEST(StringExt, ValidateEmail) {
  for (const char* email : {"a@b.co", "first.o'last+tag@mail-1.example.info", "josé@bücher.de", "a@10.0.0.255"}) {
    EXPECT_TRUE(StringExt::ValidateEmail(email)) << email;
  }
  // The ending needs two to four letters, so "c" and "store" both fail. A numeric host needs four
  // groups of at most three digits. A newline at the end and broken UTF-8 are refused too.
  for (const char* email :
       {"", "a", "@b.co", "a@co", "a@b.c", "a@b.store", "a..b@c.de", "a.@c.de", "a@b..co", "a@b.co\n", "a b@c.de",
        "a@b@c.de", "a@1.2.3", "a@1.2.3.4444", "a\xff@b.co", "a@b.co\xc3"}) {
    EXPECT_FALSE(StringExt::ValidateEmail(email)) << email;
  }
  // The length makes sure that a long input neither exhausts the stack nor takes far longer to
  // match.
  EXPECT_TRUE(StringExt::ValidateEmail(std::string(200'000, 'a') + "@b.co"));
}

TEST(StringExt, ChangesCaseAndSpacing) {
  // Capitals already present and double spaces are kept. A hyphen starts a new word, an apostrophe
  // does not, and letters outside ASCII are raised as well.
  EXPECT_EQ(StringExt::ToTitleCase("the  kING's USA-tour über"), "The  King's USA-Tour Über");
  EXPECT_EQ(StringExt::SplitTitleCase("HelloWorldAB"), "Hello World A B");
  // Only the space character goes; the tab stays.
  EXPECT_EQ(StringExt::RemoveSpace(" a b\tc "), "ab\tc");
}

TEST(StringExt, TranslatesTermsAndLeavesOtherText) {
  World world;
  Assets::Override("text/test.yaml", "TXT_TEST_DOG: {en: Dog, es: Perro, de: Hund}");
  EXPECT_EQ(StringExt::ToLocalized("TXT_TEST_DOG"), "Dog");
  EXPECT_EQ(StringExt::ToLocalized("TXT_TEST_DOG", true, "de"), "Hund");
  EXPECT_EQ(StringExt::ToLocalized("Play"), "Play");
  EXPECT_EQ(StringExt::ToLocalized("TXT_NO_SUCH_TERM"), "TXT_NO_SUCH_TERM");
}

TEST(StringExt, IdentifiersDifferBetweenWorldsOfOneSeed) {
  const auto freshId = [] {
    World world;
    return StringExt::RandomAlphabet(12);
  };
  // Both worlds start from the same seed, so equal results would mean that identifiers come from
  // the seeded generator and repeat in each session.
  EXPECT_THAT(freshId(), testing::AllOf(MatchesRegex("[A-Z]{12}"), testing::Ne(freshId())));
  // Among 200 characters drawn evenly from letters and digits, the chance of finding no digit is
  // negligible.
  EXPECT_THAT(StringExt::RandomAlphabetWithNumber(200), MatchesRegex("[A-Z0-9]*[0-9][A-Z0-9]*"));
}

// Every component is cut, the fraction too, and the pattern follows the same cut value.
TEST(Helper, WritesDurations) {
  // 59.9996 would become 60 if it were first rounded to milliseconds, and the minute would appear
  // too early. 93784.9999 is one day plus 7384.9999 seconds, which is 2 hours, 3 minutes and 4
  // seconds. Negative input and NaN give zero.
  const std::pair<double, std::string> cases[] = {{59.6, "00:59"},
                                                  {59.9996, "00:59"},
                                                  {std::nextafter(60.0, 0.0), "00:59"},
                                                  {60, "01:00"},
                                                  {3599, "59:59"},
                                                  {3599.9996, "59:59"},
                                                  {3600, "01:00:00"},
                                                  {86399.9996, "23:59:59"},
                                                  {86400, "1d 00:00:00"},
                                                  {93784.9999, "1d 02:03:04"},
                                                  {-5, "00:00"},
                                                  {NAN, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Helper::ToHourFormat(seconds), text) << seconds;
  const std::pair<double, std::string> fractions[] = {
      {7530.25, "2h 05:30.25"}, {7530.2599, "2h 05:30.25"}, {0.9999999, "0h 00:00.99"}};
  for (const auto& [seconds, text] : fractions)
    EXPECT_EQ(FormatDuration(seconds, R"(h\h\ mm\:ss\.ff)"), text) << seconds;
}

TEST(Helper, Rotate2DPointsUpFromEndToStart) {
  // From the end back to the start the direction is 180 degrees, less 90 because the picture
  // points up. Equal points have direction 0 and give -90.
  EXPECT_FLOAT_EQ(Helper::Rotate2D({0, 0}, {3, 0}), 90);
  EXPECT_FLOAT_EQ(Helper::Rotate2D({1, 1}, {1, 1}), -90);
}

TEST(Helper, HashesInUpperCase) {
  World world;
  EXPECT_EQ(Helper::GenerateSHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(Helper, XorshiftCopiesTheSignBitIn) {
  World world;
  // This first draw is thrown away. The words are set after it, so the next draw starts from
  // exactly these four.
  Helper::GetARandomNumber();
  // The shifts must be signed. With unsigned ones the same words would give 0x7F6FF809.
  Helper::RandomWords() = {0x00100001, 2, 3, -1};
  // t = 0x80100801; t >> 8 = 0xFF801008; w ^ (w >> 19) = 0.
  EXPECT_EQ(Helper::GetARandomNumber(), 0x7F901809);
  // The words move down one place with each draw, so the former last word is now here.
  EXPECT_EQ(Helper::RandomWords().Randz, -1);
}

TEST(UriExt, DecodesQueries) {
  using UriExt::DecodeQueryParameters;
  // A repeated name joins its values with a comma, a semicolon separates like an ampersand, and
  // the fragment is cut off.
  EXPECT_THAT(DecodeQueryParameters("app://x?a=1&b=2;a=3#c=4"), ElementsAre(Pair("a", "1,3"), Pair("b", "2")));
  // Results are ordered by name. Extra equals signs directly after the name are dropped, later
  // ones belong to the value, and entries without a name vanish.
  EXPECT_THAT(DecodeQueryParameters("?x==y&flag&=&&z=b=c"),
              ElementsAre(Pair("flag", ""), Pair("x", "y"), Pair("z", "b=c")));
  // Percent codes are left as they are.
  EXPECT_THAT(DecodeQueryParameters("??a=%20"), ElementsAre(Pair("a", "%20")));
  EXPECT_THAT(DecodeQueryParameters("https://example.com/a=b"), ElementsAre());
}

TEST(FakeName, NamesAreDistinctAndFitAProfile) {
  const std::set<std::string> names(FakeName::NameList().begin(), FakeName::NameList().end());
  EXPECT_EQ(names.size(), 1138u);
  EXPECT_THAT(names, testing::Each(MatchesRegex("[ -~]{4,16}")));

  World world;
  std::set<std::string> drawn;
  // With 1138 equally likely names, 30,000 draws leave one out about four times in a thousand
  // million runs.
  for (int i = 0; i < 30'000; ++i) drawn.insert(FakeName::RandomName());
  EXPECT_EQ(drawn, names);
}

TEST(Parsers, SurviveAnyText) {
  using BigNumbers::BigNumber;
  World world;
  // A fixed seed repeats the same texts in each run, so a failure can be reproduced.
  std::mt19937 random(1);
  // The pieces are parts of valid syntax, so their mixtures get deep into the parsers. A cut UTF-8
  // sequence and a zero byte are among them.
  const std::vector<std::string> pieces = {"{",  "}", "{0:", "{1,", "0", "9", "99999", ".",    ",",   "-",
                                           "+",  "e", "0x",  "%",   "K", "a", "@",     "?",    "=",   "&",
                                           "\\", "d", "f",   "N",   " ", "(", "é",     "\xe2", {'\0'}};
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    // Takes zero to eight pieces, so the empty text is tried as well.
    for (int count = random() % 9; count > 0; --count) text += pieces[random() % pieces.size()];
    Format(text, 1e300, NAN);
    FormatDuration(i % 2 == 0 ? 1e300 : NAN, text);
    ToShortString(text, 3, 2);
    NumberExt::IsNumeric(text);
    StringExt::ValidateEmail(text);
    StringExt::ToTitleCase(text);
    UriExt::DecodeQueryParameters(text);
    // The calls above stand outside this block, so an exception from one of them fails the test.
    try {
      BigNumber::FromShortString(text).ToString();
      BigNumber(text).ToString();
    } catch (const std::exception& refusal) {
      // A refusal must carry one of the known messages; a different one points to an error that
      // slipped through from elsewhere.
      EXPECT_THAT(refusal.what(), testing::ContainsRegex("number|illegal input|Exponent")) << text;
    }
  }
}

}  // namespace
}  // namespace korvel
