/*
 * Shows a picture as a drawn control. SetPicture keeps a pointer to the picture and its offset and
 * asks for a repaint. Draw paints the parent's content beneath, scales the picture's size and
 * offset to pixels at the control's DPI, stretches the pixels to that size and blends them on top.
 * The Picture is only pointed to, so it must stay alive while it is shown.
 */
#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_image_viewer.h"
#include "framework/pictures/picture.h"
#include "framework/win32/drawn_control.h"
#include "framework/win32/picture_pixels.h"
#include "framework/win32/pixel_blit.h"
#include "framework/win32/window_classes.h"

#include <vector>

namespace framework::win32 {
namespace {

// Shows the picture at its own size in points where the core places it, over
// what lies beneath; at a DPI above 96 it is stretched to its pixels, smoothed.
class Win32ImageViewerPeer : public DrawnControl<backend::ImageViewerPeer, DesktopImageViewer> {
 public:
  explicit Win32ImageViewerPeer(DesktopImageViewer& owner) : DrawnControl(owner) { CreateChild(kImageViewerClass, 0); }

  void SetPicture(const Picture* picture, std::int64_t left, std::int64_t top) override {
    picture_ = picture;
    left_ = static_cast<int>(left);
    top_ = static_cast<int>(top);
    // FALSE skips erasing the background, since Draw paints what lies beneath.
    InvalidateRect(Handle(), nullptr, FALSE);
  }

 private:
  void Draw(HDC dc) override {
    PaintParentBeneath(Handle(), dc);
    if (!picture_) return;
    RECT area{};
    GetClientRect(Handle(), &area);
    const int width = static_cast<int>(picture_->Width()), height = static_cast<int>(picture_->Height());
    // This is the picture's size in pixels at the control's DPI, which at 96 is its own size.
    const SIZE shown = ToPixels(SIZE{width, height}, Dpi());
    const int saved = SaveDC(dc);
    // The clip keeps the blend inside the client area wherever the offset puts the picture.
    IntersectClipRect(dc, 0, 0, area.right, area.bottom);
    const std::vector<std::uint32_t> pixels =
        StretchedPixels(PixelsOf(*picture_), width, height, shown, {0, 0, shown.cx, shown.cy});
    // The offset is scaled like the size, so the picture stays where the core placed it at any
    // DPI.
    BlendPixels(dc, pixels, shown.cx, shown.cy, ToPixels(left_, Dpi()), ToPixels(top_, Dpi()));
    // This restores the clip region saved before drawing.
    RestoreDC(dc, saved);
  }

  const Picture* picture_ = nullptr;
  int left_ = 0, top_ = 0;
};

}  // namespace
}  // namespace framework::win32

namespace framework::backend {

std::unique_ptr<backend::ImageViewerPeer> NewImageViewerPeer(DesktopImageViewer& owner) {
  return std::make_unique<win32::Win32ImageViewerPeer>(owner);
}

}  // namespace framework::backend
