// Runs the benchmarks inside the started program (offscreen unless
// QT_QPA_PLATFORM says otherwise), then prints engine/baseline ratios.

#include <benchmark/benchmark.h>

#include "bench/median_ratio_reporter.h"
#include "tests/support/program_boot.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  test_support::StartProgram(argv[0]);
  bench::MedianRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  test_support::StopProgram();
  return 0;
}
