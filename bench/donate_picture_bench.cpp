// Loading a 64 × 64 donate picture whose compressed data runs on past its
// last row by the given number of MiB: the time stays that of the picture,
// whatever follows its last row.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/pictures/picture.h"
#include "framework/testing/testing.h"
#include "tests/support/deep_png.h"
#include "tests/support/files.h"

namespace {

void RunOnDonatePicture(benchmark::State& state) {
  const test_support::TemporaryFolder folder;
  test_support::WriteRunOnPng(folder.File("DonatePayPal.png"), 64, 64, 0x20C040,
                              static_cast<std::uint64_t>(state.range(0)) << 20);
  framework::testing::UseApplicationResourceFolder(folder.Path().string());
  for (auto _ : state) {
    auto picture = framework::Picture::OpenFilesFromApp({"DonatePayPal.png"});
    if (!picture) state.SkipWithError("the picture was not loaded");
    benchmark::DoNotOptimize(picture);
  }
  framework::testing::UseApplicationResourceFolder("");
}

BENCHMARK(RunOnDonatePicture)->Arg(0)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
