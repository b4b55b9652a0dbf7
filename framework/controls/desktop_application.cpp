/*
 * Records the process's application object in the runtime state, keeps the version data handed to
 * it and finds the running executable through the backend's file services. FrameworkSetUp calls
 * shared_from_this, so it needs an object already owned by a shared_ptr, as the class table's
 * factory makes it; ApplicationObject then returns what that call stored.
 */
#include "framework/controls/desktop_application.h"

#include "framework/backend/toolkit.h"
#include "framework/files/folder_item.h"
#include "framework/runtime/runtime_state.h"

namespace framework {

void DesktopApplication::FrameworkSetUp() {
  // Setting up another application object later would replace this one in the runtime state.
  Runtime().applicationObject = std::static_pointer_cast<DesktopApplication>(shared_from_this());
}

void DesktopApplication::x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                                          std::int64_t nonRelease, std::int64_t stage,
                                          const std::string& longVersion, const std::string& shortVersion,
                                          const std::string& packageInfo) {
  major_ = major;
  minor_ = minor;
  bug_ = bug;
  nonRelease_ = nonRelease;
  stage_ = stage;
  longVersion_ = longVersion;
  shortVersion_ = shortVersion;
  packageInfo_ = packageInfo;
}

Ref<FolderItem> DesktopApplication::ExecutableFile() const {
  // Makes a new FolderItem from the backend's path on every call.
  return std::make_shared<FolderItem>(backend::FileServices().ExecutablePath());
}

// Every backend scales for high-DPI screens and follows the desktop's
// colour scheme on its own, so both switches are already in force.
void DesktopApplication::SetSupportsHiDPI(bool) {}
void DesktopApplication::EnableDarkModeSupport() {}

Ref<DesktopApplication> ApplicationObject() { return Runtime().applicationObject; }

namespace {
ClassTableSlot applicationClass([] {
  return ClassTableBuilder("DesktopApplication", nullptr)
      .Members({{"Constructor", "()"}})
      .Factory([] { return Ref<Object>(std::make_shared<DesktopApplication>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopApplication::Lookup() { return applicationClass.Get(); }

}  // namespace framework
