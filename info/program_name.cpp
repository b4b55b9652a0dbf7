#include "info/program_name.h"

#include "app/app.h"
#include "framework/cast.h"
#include "framework/folder_item.h"
#include "framework/strings.h"

std::string ProgramName() {
  const auto executable = framework::NotNil(App::Instance()->ExecutableFile(), "executable file");
  return ProgramNameFrom(executable->DisplayName());
}

std::string ProgramNameFrom(std::string_view displayName) {
  return framework::Mid(displayName, 1, framework::Length(displayName) - 4);
}
