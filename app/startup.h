#pragma once

#include <string>

#include "framework/runtime.h"

// The road from the process entry to the exit code.
int wWinMain(const framework::ModuleInstance* instance, const void* previousInstance,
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
