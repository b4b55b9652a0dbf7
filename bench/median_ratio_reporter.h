#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

// The console report, followed by a table of DrawMove/engine against
// DrawMove/baseline for each argument set: the medians when the run has
// repetitions, the single measurement otherwise.
class MedianRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  // CPU time per iteration in nanoseconds, by family and arguments.
  std::map<std::string, std::map<std::string, double>> times_;
  std::map<std::string, std::map<std::string, bool>> fromMedian_;
};

}  // namespace bench
