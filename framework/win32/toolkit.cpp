#include "framework/backend/toolkit.h"

#include "framework/win32/event_loop.h"
#include "framework/win32/peers.h"
#include "framework/win32/services.h"
#include "framework/win32/test_driver.h"
#include "framework/win32/window_peer.h"

namespace framework::win32 {
namespace {

class Win32Toolkit : public backend::Toolkit {
 public:
  backend::EventLoop& Loop() override { return win32::Loop(); }
  std::unique_ptr<backend::WindowPeer> NewWindow(DesktopWindow& owner) override {
    return std::make_unique<Win32WindowPeer>(owner);
  }
  std::unique_ptr<backend::CanvasPeer> NewCanvas(DesktopCanvas& owner) override { return NewCanvasPeer(owner); }
  std::unique_ptr<backend::LabelPeer> NewLabel(DesktopLabel& owner) override { return NewLabelPeer(owner); }
  std::unique_ptr<backend::TextAreaPeer> NewTextArea(DesktopTextArea& owner) override {
    return NewTextAreaPeer(owner);
  }
  std::unique_ptr<backend::ButtonPeer> NewButton(DesktopButton& owner) override { return NewButtonPeer(owner); }
  std::unique_ptr<backend::BevelButtonPeer> NewBevelButton(DesktopBevelButton& owner) override {
    return NewBevelButtonPeer(owner);
  }
  std::unique_ptr<backend::ImageViewerPeer> NewImageViewer(DesktopImageViewer& owner) override {
    return NewImageViewerPeer(owner);
  }
  backend::Pictures& PictureServices() override { return pictures_; }
  backend::Files& FileServices() override { return files_; }
  backend::Dialogs& DialogServices() override { return dialogs_; }
  backend::MessageBoxes& MessageBoxServices() override { return messageBoxes_; }
  backend::UrlOpener& UrlServices() override { return urls_; }
  backend::TestDriver& Driver() override { return driver_; }
  // Window sizes and positions are 16-bit quantities in parts of the system.
  std::int64_t LargestExtent() const override { return 32767; }

 private:
  Win32Pictures pictures_;
  Win32Files files_;
  Win32Dialogs dialogs_;
  Win32MessageBoxes messageBoxes_;
  Win32UrlOpener urls_;
  Win32TestDriver driver_;
};

}  // namespace
}  // namespace framework::win32

namespace framework::backend {

Toolkit& ActiveToolkit() {
  static framework::win32::Win32Toolkit toolkit;
  return toolkit;
}

}  // namespace framework::backend
