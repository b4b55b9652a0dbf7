#pragma once

#include "framework/controls/menu_item.h"

// The one menu bar the application and the main window share: File, a
// hidden Edit menu and Help.
class MainMenuBar : public framework::DesktopMenuBar {
 public:
  static void ctblinit();
  static const framework::ClassTable& Lookup();
  const framework::ClassTable& ClassInfo() const override { return Lookup(); }
  using framework::DesktopMenuItem::Lookup;

  // The shared instance, built on first use.
  static framework::Ref<MainMenuBar> ImplicitInstance();
  static void InitImplicitInstance() {}

  void Constructor() override;
  virtual void Untitled0();  // File
  virtual void Untitled1();  // Edit
  virtual void Untitled2();  // Help

 private:
  static framework::Ref<MainMenuBar> implicitInstance;
};
