// Runs the benchmarks inside the started program (offscreen unless
// QT_QPA_PLATFORM says otherwise), then prints engine/baseline ratios.
// --raster=scalar, sse2 or avx2 draws with that kernel of the rasterizer
// instead of the fastest the processor runs, to measure and compare them.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/median_ratio_reporter.h"
#include "framework/raster/raster.h"
#include "tests/support/program_boot.h"

namespace {

constexpr const char* kKernelFlag = "--raster=";

// Takes the kernel flag out of the arguments and switches to that kernel;
// false for a kernel this processor cannot run or a name that is none.
bool ChooseKernel(int& argc, char** argv) {
  bool chosen = true;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kKernelFlag, std::strlen(kKernelFlag)) != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    const std::string name = argv[i] + std::strlen(kKernelFlag);
    bool known = false;
    for (auto path : {framework::raster::Path::Scalar, framework::raster::Path::SSE2, framework::raster::Path::AVX2})
      if (name == framework::raster::NameOf(path)) known = framework::raster::UsePath(path);
    if (!known) std::fprintf(stderr, "%s%s: no such kernel on this processor\n", kKernelFlag, name.c_str());
    chosen = chosen && known;
  }
  argc = kept;
  return chosen;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ChooseKernel(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  test_support::StartProgram(argv[0]);
  bench::MedianRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  test_support::StopProgram();
  return 0;
}
