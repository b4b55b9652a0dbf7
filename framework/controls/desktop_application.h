/*
 * Declares the process's application object. After FrameworkSetUp the runtime holds it, and
 * ApplicationObject returns it. x_SetVersionData sets the version numbers and texts together, and
 * the accessors read them back; the menu bar reference is only stored and handed back. The
 * high-DPI and dark-mode switches are static and do nothing.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/object/class_table.h"

namespace framework {

class DesktopMenuBar;
class FolderItem;

// The one application object of the process.
class DesktopApplication : public Object {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void FrameworkSetUp() override;  // becomes the process's application object

  virtual void Constructor() {}

  void x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease,
                        std::int64_t stage, const std::string& longVersion, const std::string& shortVersion,
                        const std::string& packageInfo);
  std::int64_t MajorVersion() const { return major_; }
  std::int64_t MinorVersion() const { return minor_; }
  std::int64_t BugVersion() const { return bug_; }
  std::int64_t NonReleaseVersion() const { return nonRelease_; }
  std::int64_t StageCode() const { return stage_; }
  // Returns the short version text; the long one is kept but not returned here.
  const std::string& Version() const { return shortVersion_; }

  Ref<DesktopMenuBar> MenuBar() const { return menuBar_; }
  void SetMenuBar(Ref<DesktopMenuBar> menuBar) { menuBar_ = std::move(menuBar); }

  // The running executable.
  Ref<FolderItem> ExecutableFile() const;

  static void SetSupportsHiDPI(bool supported);
  static void EnableDarkModeSupport();
  void SanityCheckWDDM() {}

 private:
  // Every version number reads zero until x_SetVersionData runs.
  std::int64_t major_ = 0, minor_ = 0, bug_ = 0, nonRelease_ = 0, stage_ = 0;
  std::string longVersion_, shortVersion_, packageInfo_;
  Ref<DesktopMenuBar> menuBar_;
};

// The application object lookup: the object made from the application class.
Ref<DesktopApplication> ApplicationObject();

}  // namespace framework
