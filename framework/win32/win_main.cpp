// The Windows executable's process entry: the run-time start-up code has
// skipped the program's own name on the command line and passes the rest.

#include "framework/win32/win32_api.h"

#include <string>

#include "framework/runtime/program_entry.h"
#include "framework/win32/services.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int showMode) {
  // The toolkit sees the program's path alone, as on every platform.
  std::string programPath = framework::win32::Win32Files().ExecutablePath();
  char* argv[] = {programPath.data(), nullptr};
  return framework::StartProgram(1, argv, commandLine ? commandLine : L"", showMode);
}
