#pragma once

#include <string>
#include <vector>

namespace picture_bench {

// What one run of this program as a child process cost.
struct Cost {
  double seconds;
  double peakMebibytes;
  bool succeeded;
};

// Said by the child before it ends, where its parent cannot learn it
// otherwise.
void ReportOwnPeak();

// Runs this program again with the arguments and waits for it.
Cost MeasureChild(const std::string& self, const std::vector<std::string>& arguments);

}  // namespace picture_bench
