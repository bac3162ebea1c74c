/*
 * Times the product of two BigNumbers of equal length, at 10,000 and 100,000 digits, with fixed
 * seeds so that each run multiplies the same pair.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/big_number/big_number.h"

namespace {

using korvel::BigNumbers::BigNumber;

BigNumber RandomNumber(int64_t length, unsigned seed) {
  std::minstd_rand random(seed);
  std::string digits(length, '0');
  // Digits run from 1 to 9, so no leading zero can shorten the number.
  for (char& digit : digits) digit = static_cast<char>('1' + random() % 9);
  return digits;
}

// Ten times the digits must take under twenty times as long.
void BigNumberMultiply(benchmark::State& state) {
  const BigNumber a = RandomNumber(state.range(0), 1);
  const BigNumber b = RandomNumber(state.range(0), 2);
  for (auto _ : state) benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BigNumberMultiply)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
