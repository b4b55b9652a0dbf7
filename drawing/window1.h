/*
 * Declares the main window, a DesktopWindow whose canvas shows an offscreen Picture that mouse
 * movement draws into, with rotated and mirrored copies of each stroke. The control and menu
 * accessors look their objects up by name on every call; the only state kept is the buffer, the
 * last pointer position, the symmetry count and the hue. A press, a resize, a symmetry key or the
 * Opening event clears the buffer through InitializeBuffer, and each drawing move reads and
 * updates the shared position and hue. The class table registers these methods and hooks so that
 * the framework can call them by name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/object/class_table.h"
#include "framework/controls/desktop_canvas.h"
#include "framework/controls/desktop_label.h"
#include "framework/controls/desktop_window.h"
#include "framework/controls/menu_item.h"
#include "framework/pictures/picture.h"

// The main window: its whole content area is the drawing canvas, with the
// instructions lying on the canvas's upper left corner.
class Window1 : public framework::DesktopWindow {
 public:
  // ctblinit builds the table held by the slot in window1_class.cpp, and Lookup returns that
  // table.
  static void ctblinit();
  static const framework::ClassTable& Lookup();
  // Every instance reports the one shared class table.
  const framework::ClassTable& ClassInfo() const override { return Lookup(); }

  // The main window, made on first use.
  static framework::Ref<Window1> ImplicitInstance();

  virtual void Layout();
  virtual void CreateControls();
  // CreateControls hands the work to the framework's CreateControlsOf; CreateControls0 adds the
  // canvas and the label and binds the canvas events.
  virtual void CreateControls0();
  // Each accessor searches for its control by name on every call, so it returns whatever control
  // currently has that name.
  virtual framework::Ref<framework::DesktopCanvas> CanvasPrismelle();
  virtual framework::Ref<framework::DesktopLabel> LabelInstructions();
  // A press clears the drawing; the true result is handed back to the canvas.
  virtual bool CanvasPrismelle_MouseDown(framework::DesktopCanvas& canvas, std::int64_t x, std::int64_t y);
  virtual void CanvasPrismelle_MouseMove(framework::DesktopCanvas& canvas, std::int64_t x, std::int64_t y);
  virtual void CanvasPrismelle_Paint(framework::DesktopCanvas& canvas, framework::Graphics& g,
                                     const std::vector<framework::Rect>& areas);
  virtual framework::Ref<framework::DesktopMenuItem> HelpMenu();
  virtual framework::Ref<framework::DesktopMenuItem> HelpLicenseAgreement();
  virtual framework::Ref<framework::DesktopMenuItem> HelpAbout();
  virtual framework::Ref<framework::DesktopMenuItem> EditMenu();
  virtual framework::Ref<framework::DesktopMenuItem> EditSelectAll();
  virtual framework::Ref<framework::DesktopMenuItem> EditSeparator2();
  virtual framework::Ref<framework::DesktopMenuItem> EditClear();
  virtual framework::Ref<framework::DesktopMenuItem> EditPaste();
  virtual framework::Ref<framework::DesktopMenuItem> EditCopy();
  virtual framework::Ref<framework::DesktopMenuItem> EditCut();
  virtual framework::Ref<framework::DesktopMenuItem> EditSeparator1();
  virtual framework::Ref<framework::DesktopMenuItem> EditUndo();
  virtual framework::Ref<framework::DesktopMenuItem> FileMenu();
  virtual framework::Ref<framework::DesktopQuitMenuItem> FileQuit();
  virtual framework::Ref<framework::DesktopMenuItem> FileSaveasPNG();
  // Binds the Help and Save actions of the Window1 that target casts to.
  virtual void AddMenuHandlers(const framework::Ref<framework::Object>& target);
  virtual void Event_Closing();
  virtual bool Event_KeyDown(const std::string& key);
  virtual void Event_Resized();
  virtual void Event_Opening();
  virtual bool HelpAbout_Action();
  virtual bool HelpLicenseAgreement_Action();
  virtual bool FileSaveasPNG_Action();

 private:
  // Asks the framework, under the class name "Window1", whether eventName has a handler.
  bool IsEventImplemented(const std::string& eventName) const;

 public:
  virtual void UpdateTitle();
  // Replaces the buffer with a black picture the size of the canvas, or with none while the canvas
  // has no area, and forgets the last point.
  virtual void InitializeBuffer();

 private:
  // These are pure helpers; mouse movement uses them to turn the pointer's distance from the
  // centre into a saturation.
  double CalculateDistance(double x1, double y1, double x2, double y2) const;
  double MapRange(double value, double inStart, double inEnd, double outStart, double outEnd) const;
  double ClampValue(double value, double lowest, double highest) const;

 public:
  virtual void SaveBufferAsPNG();

 private:
  // The drawing state.
  framework::Ref<framework::Picture> buffer;
  // A value of -1 means there is no previous point; only lastX is tested, so both fields are
  // always set together.
  std::int64_t lastX = -1;
  std::int64_t lastY = -1;
  // The number of rotated copies of each stroke, and each copy is also drawn mirrored, so 8 gives
  // 16 lines per move; the keys keep it at 1 or above.
  std::int64_t symmetryCount = 8;
  // Stays in [0, 1); it advances by one step on each move that draws.
  double currentHue = 0.0;

  // Window1TestAccess may read and set the private drawing state.
  friend struct Window1TestAccess;
};
