#pragma once

#include <string>
#include <vector>

namespace test_support {

// Starts the program as its entry routine does, on the offscreen platform
// unless the caller chose another, up to the point where the event loop would
// run: the main window is open. Message boxes go to MessageLog().
void StartProgram(char* programPath);

// Closes every window, releases the application object and ends the run time.
void StopProgram();

// The path the test program was started by.
const std::string& ProgramPath();

// The messages the framework would have shown in message boxes.
std::vector<std::string>& MessageLog();

}  // namespace test_support
