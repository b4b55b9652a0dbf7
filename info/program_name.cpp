/*
 * Derives the program name from the running executable's display name by dropping its last four
 * characters: "Sketch.exe" (10 characters) becomes Mid(name, 1, 6), "Sketch".
 */
#include "info/program_name.h"

#include "app/app.h"
#include "framework/object/cast.h"
#include "framework/files/folder_item.h"
#include "framework/object/strings.h"

std::string ProgramName() {
  const auto executable = framework::NotNil(App::Instance()->ExecutableFile(), "executable file");
  return ProgramNameFrom(executable->DisplayName());
}

std::string ProgramNameFrom(std::string_view displayName) {
  return framework::Mid(displayName, 1, framework::Length(displayName) - 4);
}
