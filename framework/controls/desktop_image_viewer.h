#pragma once

#include <cstdint>
#include <functional>

#include "framework/controls/plugin_control.h"

namespace framework {

class Picture;

// Shows a picture at its own size, centred; parts beyond the viewer's edges
// are cut off. Without a picture it shows nothing.
class DesktopImageViewer : public PluginControl {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }
  void Constructor() override;

  Ref<Picture> Image() const { return image_; }
  void SetImage(const Ref<Picture>& image);

  // The handler answers whether it consumed the press.
  using MouseHandler = std::function<bool(DesktopImageViewer&, std::int64_t x, std::int64_t y)>;
  void AddMouseDownHandler(MouseHandler handler) { mouseDown_ = std::move(handler); }

  // Called by the backend for a press on the viewer; runs the program's
  // handler, if any.
  bool PointerPressed(std::int64_t x, std::int64_t y);

 protected:
  // Not by a click: the Tab key alone brings the focus to a viewer.
  backend::FocusRule FocusRuleNow() const override { return {false, TabStop()}; }
  void GeometryChanged() override;

 private:
  void ShowImage(const Ref<Picture>& image);

  Ref<Picture> image_;
  MouseHandler mouseDown_;
};

}  // namespace framework
