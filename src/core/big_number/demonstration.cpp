/*
 * Writes a tour of BigNumber to a stream: number formats, arithmetic and functions, a long
 * factorial and a timed computation of pi. DoTest runs the parts one after another on the caller's
 * thread and returns when the last is printed. The parts share nothing but the stream and compare
 * no result with an expected one, so the output is there to be read.
 */
#include <chrono>
#include <ostream>

#include "core/big_number/big_number.h"
#include "core/big_number/constants.h"

namespace korvel::BigNumbers {
namespace {

void ShowResult(std::ostream& console, const std::string& question, const BigNumber& result) {
  console << "the result of " << question << '=' << result.FullString() << '\n';
}

void ShowConversions(std::ostream& console) {
  // The list names its element type because it mixes text with a double, from which the loop could
  // not deduce one.
  for (const BigNumber& value :
       std::initializer_list<BigNumber>{"12345", "0xff", "0x1ff", "0x123456789", "0xFeDcBafedcba", "%10001000",
                                        "%11011011100111000111000111100011010101010101", 123.45, "10E3"}) {
    console << "assigned value was: " << value.FullString() << '(' << value.ToString() << ")\n";
  }
  console << "10000 = " << BigNumber("10E3").FullString() << " = " << BigNumber("1E4").FullString() << " = "
          << BigNumber(10000).FullString() << '\n';
}

void ShowOperations(std::ostream& console) {
  const BigNumber a = "5.141592";
  const BigNumber b = "2.91827";
  ShowResult(console, "1+2", BigNumber(1) + 2);
  ShowResult(console, "5.141592-2.91827", a - b);
  ShowResult(console, "5.141592*2.91827", a * b);
  ShowResult(console, "5*3", BigNumber(5.0) * 3.0);
  ShowResult(console, "4 pow 0.5", BigNumber(4).Pow(0.5));
  ShowResult(console, "0.5 pow 0.5", BigNumber(0.5).Pow("5E-1", 16));
  ShowResult(console, "1000 Log10 ", BigNumber("1e3").Log10());
  ShowResult(console, BN_E().ToString() + " Log ", BN_E().Log());
  ShowResult(console, BigNumber(3).ToString() + " Rez ", BigNumber(3).Rez());
  const BigNumber unrounded = 1.53456;
  for (const int places : {4, 2, 0}) {
    ShowResult(console, unrounded.ToString() + " Round(" + std::to_string(places) + ") ", unrounded.Round(places));
  }
  ShowResult(console, BigNumber(2).ToString() + " Sqrt(16) ", BigNumber(2).Sqrt(16));
  // A BigNumberException from the division is printed as part of the tour, and the factorial and
  // pi still follow.
  try {
    ShowResult(console, "1/0", BigNumber(1) / 0);
  } catch (const BigNumber::BigNumberException& failure) {
    console << "Exception in operation: " << failure.what() << '\n';
  }
}

void ShowFactorial(std::ostream& console) {
  BigNumber factorial = 1;
  // No rounding is asked for between the steps, so the number grows to the 2568 digits of 1000!;
  // only the second line below shows it rounded.
  for (int i = 1; i <= 1000; ++i) factorial = factorial * i;
  ShowResult(console, "1000!", factorial);
  console << "the result of 1000!=" << factorial.Round(BigNumber::kDefaultPlaces).ToString() << '\n';
}

void ShowPi(std::ostream& console) {
  constexpr int kPlaces = 5000;
  // The world's clocks stand still within a frame, so they cannot time a computation.
  const auto start = std::chrono::steady_clock::now();
  BigNumber pi;
  BigNumber::CalculatePiAGM(pi, kPlaces);
  // Taken before anything is printed, so that turning 5000 digits into text does not count.
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  console << "time for " << kPlaces << " digits of PI: " << elapsed.count() << "[ms]\n" << pi.FullString() << '\n';
}

}  // namespace

void BigNumber::DoTest(std::ostream& console) {
  ShowConversions(console);
  ShowOperations(console);
  ShowFactorial(console);
  ShowPi(console);
  console << "Press 'x' key to quit test\n";
}

}  // namespace korvel::BigNumbers
