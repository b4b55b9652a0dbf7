/*
 * Measures one child run of the same program on Windows. The child's standard output goes through
 * an inherited pipe, and the child prints its own peak working set there before it ends. The
 * parent reads the pipe to its end, times the run with a steady clock and converts the printed
 * byte count to MiB.
 */
#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/picture_loading/measure_child.h"
#include "framework/win32/text_encoding.h"

namespace picture_bench {

// Wine forgets a process's memory once it has ended, so the child tells its
// own peak on its standard output before it ends.
void ReportOwnPeak() {
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  std::printf("%llu\n", static_cast<unsigned long long>(memory.PeakWorkingSetSize));
  std::fflush(stdout);
}

Cost MeasureChild(const std::string& self, const std::vector<std::string>& arguments) {
  // Every word is wrapped in quotes, so a path with spaces stays one argument.
  std::wstring line = L"\"" + framework::win32::Widen(self) + L"\"";
  for (const std::string& argument : arguments) line += L" \"" + framework::win32::Widen(argument) + L"\"";
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) return {0, 0, false};
  // Only the write end is inherited; clearing the read end's inherit flag keeps the child from
  // holding it open.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  const auto start = std::chrono::steady_clock::now();
  const BOOL started =
      CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  // The parent's copy of the write end is closed right after CreateProcessW. ReadFile can then see
  // the pipe's end once the child's copy closes, instead of blocking forever.
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    return {0, 0, false};
  }
  std::string said;
  char buffer[256];
  DWORD read = 0;
  while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) said.append(buffer, read);
  WaitForSingleObject(process.hProcess, INFINITE);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Status starts at 1, so a failed GetExitCodeProcess counts as a failure.
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(readEnd);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // strtod reads the byte count the child printed; empty output gives 0.
  return {took.count(), std::strtod(said.c_str(), nullptr) / (1024.0 * 1024.0), status == 0};
}

}  // namespace picture_bench
