#pragma once

#include <cstdint>
#include <string>

#include "framework/object/class_table.h"
#include "framework/controls/desktop_button.h"
#include "framework/controls/desktop_image_viewer.h"
#include "framework/controls/desktop_label.h"
#include "framework/controls/desktop_window.h"

// The About window: program name, version, author lines, the maker's web
// link, the donate image and two buttons. OK only hides it, so the one
// window of the process comes back as it was.
class winAbout : public framework::DesktopWindow {
 public:
  static void ctblinit();
  static const framework::ClassTable& Lookup();
  const framework::ClassTable& ClassInfo() const override { return Lookup(); }

  // The About window, made (hidden) when none is open.
  static framework::Ref<winAbout> ImplicitInstance();

  virtual void Layout();
  virtual void CreateControls();
  virtual void CreateControls0();
  virtual framework::Ref<framework::DesktopLabel> lblProgramName();
  virtual framework::Ref<framework::DesktopLabel> lblVersionNumber();
  virtual framework::Ref<framework::DesktopLabel> lblCopywrite();
  virtual framework::Ref<framework::DesktopButton> Button1();

 private:
  framework::Ref<framework::DesktopLabel> lblLink();

 public:
  virtual framework::Ref<framework::DesktopImageViewer> imgDonate();
  virtual framework::Ref<framework::DesktopButton> btnLicense();
  virtual void Button1_Pressed(framework::DesktopButton& button);
  virtual bool lblLink_MouseDown(framework::DesktopLabel& label, std::int64_t x, std::int64_t y);
  virtual bool imgDonate_MouseDown(framework::DesktopImageViewer& viewer, std::int64_t x, std::int64_t y);
  virtual void btnLicense_Pressed(framework::DesktopButton& button);
  virtual void Event_Opening();

 private:
  bool IsEventImplemented(const std::string& eventName) const;
  // The donate picture stretched to the image viewer's size.
  void ScaleDonateImage();
  friend struct InfoWindowsTestAccess;
};
