#pragma once

#include <span>
#include <string>

#include "framework/runtime/runtime.h"

namespace framework {

// What the program hands the framework to be started: its entry routine and
// its initialiser table. Each backend's process entry (main, wWinMain) calls
// the entry routine with the running module, no previous instance, the
// command line after the program name and the show mode, and ends the
// process with its result; the routine passes them on to RuntimeInit.
struct ProgramStart {
  int (*entry)(const ModuleInstance* instance, const void* previousInstance, const std::wstring& commandLine,
               int showMode);
  std::span<const Initializer> initializers;
};

// Defined once, by the program.
extern const ProgramStart kProgramStart;

// The process entry's road: calls the program's entry routine and returns
// its result as the process exit code.
inline int StartProgram(int argc, char** argv, const std::wstring& commandLine, int showMode) {
  const ModuleInstance instance{argc, argv, kProgramStart.initializers};
  return kProgramStart.entry(&instance, nullptr, commandLine, showMode);
}

}  // namespace framework
