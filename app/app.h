#pragma once

#include <string>

#include "framework/object/class_table.h"
#include "framework/controls/desktop_application.h"

// The application object: the version data, the shared menu bar and the
// executable the information windows name. It handles no events.
class App : public framework::DesktopApplication {
 public:
  static void ctblinit();
  static const framework::ClassTable& Lookup();
  const framework::ClassTable& ClassInfo() const override { return Lookup(); }

  void Constructor() override {}

  // The application object, as an App.
  static framework::Ref<App> Instance();

 private:
  bool IsEventImplemented(const std::string& eventName) const;
  friend struct AppTestAccess;
};
