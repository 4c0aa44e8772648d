// What one click costs in the fee library: reading the item text, the
// computation and the six texts; and one amount text alone.
#include <benchmark/benchmark.h>

#include <string>

#include "FeeLibrary.hpp"

static void WholeCalculation(benchmark::State& state) {
  const std::string item = std::to_string(state.range(0));
  for (auto _ : state) {
    fee::TFeeTexts texts = fee::FormatFeeTexts(fee::CalculateFee(fee::ParseCount(item)));
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(WholeCalculation)->DenseRange(fee::kFirstCount, fee::kLastCount, 1);

static void FormatAmount(benchmark::State& state) {
  long double amount = fee::Real48(508.28493L);
  for (auto _ : state) {
    benchmark::DoNotOptimize(amount);
    std::string text = fee::FormatAmount(amount);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(FormatAmount);

BENCHMARK_MAIN();
