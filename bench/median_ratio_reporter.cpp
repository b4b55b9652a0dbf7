/*
 * Extends the console reporter. As runs are reported, it keeps the CPU time per iteration of the
 * engine and baseline DrawMove families, keyed by argument string. Finalize then prints their
 * ratio for every argument set that both families have. A median aggregate, once recorded, wins
 * over single iterations with the same arguments.
 */
#include "bench/median_ratio_reporter.h"

#include <cstdio>
#include <ostream>

#include "framework/raster/raster.h"

namespace bench {

namespace {

using framework::raster::ActivePath;
using framework::raster::NameOf;

constexpr const char* kEngine = "DrawMove/engine";
constexpr const char* kBaseline = "DrawMove/baseline";

double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
  // Adjusted CPU time comes in the run's own unit. Multiplying by the nanosecond multiplier and
  // dividing by the run's gives nanoseconds, so 3.2 microseconds becomes 3200.
  return run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
         benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// The aim for each kernel the processor may run.
const char* TargetOf(framework::raster::Path path) {
  switch (path) {
    case framework::raster::Path::AVX2:
      return " (target: ratio <= 0.25)";
    case framework::raster::Path::SSE2:
      return " (target: ratio <= 0.35)";
    default:
      return "";
  }
}

std::string Format(const char* format, auto... values) {
  char text[160];
  // snprintf cuts off output longer than 159 characters.
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

void MedianRatioReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // A single iteration counts only when the run has no repetitions; with repetitions only the
    // median aggregate is used.
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) continue;
    const std::string& family = run.run_name.function_name;
    if (family != kEngine && family != kBaseline) continue;
    // A single measurement never overwrites a time already taken from a median.
    if (!median && fromMedian_[family][run.run_name.args]) continue;
    times_[family][run.run_name.args] = Nanoseconds(run);
    fromMedian_[family][run.run_name.args] = median;
  }
}

void MedianRatioReporter::Finalize() {
  const auto& engine = times_[kEngine];
  const auto& baseline = times_[kBaseline];
  std::ostream& out = GetOutputStream();
  bool header = false;
  // Rows follow the engine map's argument order, and arguments without a baseline are skipped. The
  // header is printed before the first matched row only, so with no match nothing extra appears.
  for (const auto& [args, engineTime] : engine) {
    const auto match = baseline.find(args);
    if (match == baseline.end()) continue;
    if (!header) {
      out << "\nDrawMove engine/baseline, CPU time per move, rasterizer kernel " << NameOf(ActivePath())
          << TargetOf(ActivePath()) << "\n"
          << Format("%-20s %14s %14s %7s\n", "N/W/H", "engine ns", "baseline ns", "ratio");
      header = true;
    }
    // A ratio below 1 means the engine took less CPU time per move than the baseline.
    out << Format("%-20s %14.0f %14.0f %7.3f\n", args.c_str(), engineTime, match->second, engineTime / match->second);
  }
  ConsoleReporter::Finalize();
}

}  // namespace bench
