// Roots, powers, exponentials and logarithms. Each works with guard digits and rounds once, at the end.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/big_number/big_number.h"
#include "core/big_number/constants.h"

namespace korvel::BigNumbers {
namespace {

constexpr int kGuardDigits = 8;
constexpr int kLeastSeriesPlaces = 20;
constexpr double BN_exp_log2R = 1.44269504089;  // 1 / ln 2
constexpr double BN_exp_512R = 1.0 / 512;

// The iterations start from these.
BigNumber SQrtGuess(const BigNumber& a) { return 1 / std::sqrt(a.ToDouble()); }
BigNumber M_get_log_guess(const BigNumber& a) { return std::log(a.ToDouble()); }

// 1 / sqrt(a) by Newton's iteration, which needs no division. `a` lies between 0.01 and 10.
BigNumber InverseSqrt(const BigNumber& a, int places) {
  const int working = places + 2 * kGuardDigits;
  const auto refine = [&](const BigNumber& x) {
    return (x * (Three() - (a * x * x).Round(working)) * BN_OneHalf()).Round(working);
  };
  BigNumber x = SQrtGuess(a);
  while (true) {
    const BigNumber last = std::exchange(x, refine(x));
    const BigNumber change = x - last;
    if (change.IsZero()) return x;
    if (-4 * change.Exponent() > places + 2 * kGuardDigits) return refine(x);
  }
}

// The Taylor series of e^x for a small x. Smaller terms need fewer digits.
BigNumber M_raw_exp(const BigNumber& x, int places) {
  BigNumber sum = 1;
  BigNumber term = x;
  for (int m = 2; !term.IsZero() && term.Exponent() >= -places - 4; ++m) {
    sum = sum + term;
    term = (term * x).DividedBy(m, std::max(kLeastSeriesPlaces, places + kGuardDigits + term.Exponent()));
  }
  return sum;
}

// The whole number nearest x / ln 2.
int M_exp_compute_nn(const BigNumber& x) {
  const double n = std::round(x.ToDouble() * BN_exp_log2R);
  if (std::abs(n) >= std::numeric_limits<int>::max()) {
    throw BigNumber::BigNumberException("'Exp', Input too large, Overflow");
  }
  return static_cast<int>(n);
}

// ln(1 + t) for a small t, as the series of 2 artanh(t / (t + 2)).
BigNumber M_log_near_1(const BigNumber& t, int places) {
  if (t.IsZero()) return {};
  const int working = places + 18;
  const BigNumber u = t.DividedBy(t + 2, working);
  const BigNumber square = (u * u).Round(working);
  BigNumber sum = u;
  BigNumber term = u * square;
  for (int m = 3; term.Exponent() >= t.Exponent() - places - 6; m += 2) {
    const int termPlaces = std::max(kLeastSeriesPlaces, term.Exponent() - t.Exponent() + places + 12);
    term = term.Round(termPlaces);
    sum = sum + term.DividedBy(m, termPlaces);
    term = term * square;
  }
  return (sum * 2).Round(places);
}

// Halley's iteration on e^y = n, which triples the correct digits each round.
BigNumber M_log_solve_cubic(const BigNumber& n, int places) {
  const int fullPlaces = places + 2 * kGuardDigits;
  BigNumber y = M_get_log_guess(n);
  for (int working = std::min(18, fullPlaces);; working = std::min(3 * working, fullPlaces)) {
    const BigNumber power = y.Exp(working);
    const BigNumber correction = ((power - n) * 2).DividedBy(power + n, working);
    y = (y - correction).Round(working);
    // Below full precision a tiny correction may be luck (ln e), and proves nothing.
    const bool settled = correction.IsZero() || 3 * correction.Exponent() < -places - kGuardDigits;
    if (settled && working == fullPlaces) return y.Round(places);
  }
}

// ln n for an n of moderate size.
BigNumber M_log_basic_iteration(const BigNumber& n, int places) {
  constexpr int kMostCubicPlaces = 359;
  constexpr int kRoughPlaces = 110;
  if (places <= kMostCubicPlaces) return M_log_solve_cubic(n, places);
  const BigNumber rough = M_log_solve_cubic(n, kRoughPlaces);
  const BigNumber error = rough.Neg().Exp(places + 2 * kGuardDigits) * n - 1;
  return (rough + M_log_near_1(error, places - kRoughPlaces + 2 * kGuardDigits)).Round(places);
}

}  // namespace

BigNumber BigNumber::Sqrt(int places) const {
  if (signum < 0) throw BigNumberException("'Sqrt',Invalid Argument");
  if (IsZero()) return {};
  const int64_t half = exponent / 2;
  const BigNumber reduced = Shifted(-2 * half);
  return (InverseSqrt(reduced, places) * reduced).Round(places).Shifted(half);
}

BigNumber BigNumber::Pow(int exp, int places) const {
  if (exp == 0) return 1;
  if (IsZero()) return {};
  // Every squaring doubles the error, so a long exponent costs as many digits as it has.
  const int working = places + kGuardDigits + BigNumber(exp).exponent;
  BigNumber result = 1;
  BigNumber square = *this;
  for (int64_t bits = std::abs(int64_t{exp}); bits != 0; bits /= 2) {
    if (bits % 2 != 0) result = (result * square).Round(working);
    if (bits > 1) square = (square * square).Round(working);
  }
  if (exp > 0) return result.Round(places);
  return result.Rez(places);
}

BigNumber BigNumber::Pow(const BigNumber& exp, int places) const {
  constexpr int kMostIntegerDigits = 7;
  if (IsInteger(exp) && exp.exponent <= kMostIntegerDigits) return Pow(std::stoi(exp.IntString()), places);
  if (IsZero()) return {};
  return (Log(places + kGuardDigits) * exp).Exp(places);
}

// e^x = 2^n x (e^(r / 512))^512, where r = x - n ln 2.
BigNumber BigNumber::Exp(int places) const {
  constexpr int kSquarings = 9;
  constexpr int kSmallExponent = -3;
  if (IsZero()) return 1;
  if (exponent <= kSmallExponent) return M_raw_exp(*this, places + 6).Round(places);

  const int working = places + kGuardDigits;
  const int n = M_exp_compute_nn(*this);
  const BigNumber rest = *this - CheckLogPlaces(working + std::max(exponent, 0)).BN_lc_log2 * n;
  BigNumber power = M_raw_exp((rest * BN_exp_512R).Round(working), working);
  for (int i = 0; i < kSquarings; ++i) power = (power * power).Round(working);
  const BigNumber twos = BigNumber(n < 0 ? 0.5 : 2.0).Pow(std::abs(n), working);
  return (twos * power).Round(places);
}

BigNumber BigNumber::Log(int places) const {
  constexpr int kNearOneExponent = -4;
  constexpr int kModerateExponent = 3;
  if (signum <= 0) throw BigNumberException(" 'Log', Negative argument");
  if (exponent == 0 || exponent == 1) {
    const BigNumber t = *this - 1;
    if (t.IsZero() || t.exponent <= kNearOneExponent) return M_log_near_1(t, places);
  }
  // Enough for every exponential below, so that the constants are computed only once.
  const BigNumber log10 = CheckLogPlaces(places + 33).BN_lc_log10;
  if (std::abs(int64_t{exponent}) <= kModerateExponent) return M_log_basic_iteration(*this, places);
  const int64_t tens = int64_t{exponent} - 2;
  return (log10 * tens + M_log_basic_iteration(Shifted(-tens), places + kGuardDigits)).Round(places);
}

BigNumber BigNumber::Log10(int places) const {
  const BigNumber factor = CheckLogPlaces(places + 49).BN_lc_log10R;
  return (Log(places + 4) * factor).Round(places);
}

}  // namespace korvel::BigNumbers
