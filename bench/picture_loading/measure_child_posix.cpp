/*
 * Measures one child run of the same program on POSIX. It spawns the executable with the given
 * arguments and the current environment and waits for it. Wall time comes from a steady clock, and
 * the peak resident size comes from the rusage that wait4 fills.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

#include "bench/picture_loading/measure_child.h"

extern char** environ;

namespace picture_bench {

// The parent reads the child's peak from what the system kept of it.
void ReportOwnPeak() {}

Cost MeasureChild(const std::string& self, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{self};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  // A failed spawn reports zero cost and no success.
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return {0, 0, false};
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Dividing ru_maxrss by 1024 reads it as kibibytes. Success needs a normal exit with status 0.
  return {took.count(), usage.ru_maxrss / 1024.0, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

}  // namespace picture_bench
