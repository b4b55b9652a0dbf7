#pragma once

#include <string>

#include "framework/runtime/runtime.h"

// The road from the process entry to the exit code. RunProgram is the
// program's entry routine: the framework's process entry (main on Linux,
// wWinMain on Windows) finds it in framework::kProgramStart and hands it the
// module, the command line after the program name and the show mode, and
// ends with its result.
int RunProgram(const framework::ModuleInstance* instance, const void* previousInstance,
             const std::wstring& commandLine, int showMode);
void Main();
void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

// The executable's initialiser table: the program's classes and globals.
extern const framework::Initializer kProgramInitializers[8];
