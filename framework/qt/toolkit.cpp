// The Qt 6 Widgets backend: the process's toolkit for the Linux build.

#include "framework/backend/toolkit.h"

#include "framework/qt/event_loop.h"
#include "framework/qt/peers.h"
#include "framework/qt/services.h"
#include "framework/qt/test_driver.h"
#include "framework/qt/window_peer.h"

namespace framework::qt {
namespace {

class Toolkit : public backend::Toolkit {
 public:
  backend::EventLoop& Loop() override { return loop_; }
  std::unique_ptr<backend::WindowPeer> NewWindow(DesktopWindow& owner) override {
    return std::make_unique<WindowPeer>(owner);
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
  std::int64_t LargestExtent() const override { return QWIDGETSIZE_MAX; }

 private:
  EventLoop loop_;
  qt::PictureServices pictures_;
  qt::FileServices files_;
  qt::DialogServices dialogs_;
  qt::MessageBoxServices messageBoxes_;
  qt::UrlServices urls_;
  TestDriver driver_;
};

}  // namespace
}  // namespace framework::qt

namespace framework::backend {

Toolkit& ActiveToolkit() {
  // Kept to the very end of the process: file types and pictures held in
  // the program's globals may still reach it while statics are destroyed.
  static auto* toolkit = new qt::Toolkit;
  return *toolkit;
}

}  // namespace framework::backend
