#include <windows.h>
#include <psapi.h>

#include <chrono>

#include "bench/picture_loading/measure_child.h"
#include "framework/win32/text_encoding.h"

namespace picture_bench {

Cost MeasureChild(const std::string& self, const std::vector<std::string>& arguments) {
  std::wstring line = L"\"" + framework::win32::Widen(self) + L"\"";
  for (const std::string& argument : arguments) line += L" \"" + framework::win32::Widen(argument) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const auto start = std::chrono::steady_clock::now();
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return {0, 0, false};
  WaitForSingleObject(process.hProcess, INFINITE);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  K32GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {took.count(), static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0), status == 0};
}

}  // namespace picture_bench
