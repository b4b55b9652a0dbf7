#pragma once

#include <string>

#include "framework/object/class_table.h"
#include "framework/controls/desktop_bevel_button.h"
#include "framework/controls/desktop_text_area.h"
#include "framework/controls/desktop_window.h"

// The licence agreement window: the licence text in an editable text area,
// built anew for every window, and an OK button that closes the window.
class winLicense : public framework::DesktopWindow {
 public:
  static void ctblinit();
  static const framework::ClassTable& Lookup();
  const framework::ClassTable& ClassInfo() const override { return Lookup(); }

  // The licence window, made (and shown) when none is open.
  static framework::Ref<winLicense> ImplicitInstance();

  virtual void Layout();
  virtual void CreateControls();
  virtual void CreateControls0();
  virtual framework::Ref<framework::DesktopTextArea> txtLicense();
  virtual framework::Ref<framework::DesktopBevelButton> btnOK();
  virtual void btnOK_Pressed(framework::DesktopBevelButton& button);
  virtual void Event_Opening();

 private:
  bool IsEventImplemented(const std::string& eventName) const;
  friend struct InfoWindowsTestAccess;
};
