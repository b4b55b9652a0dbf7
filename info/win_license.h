#pragma once

#include "framework/class_table.h"
#include "framework/desktop_window.h"

class winLicense : public framework::DesktopWindow {
 public:
  static void ctblinit();
  static const framework::ClassTable& Lookup();
  const framework::ClassTable& ClassInfo() const override { return Lookup(); }
  static framework::Ref<winLicense> ImplicitInstance();
};
