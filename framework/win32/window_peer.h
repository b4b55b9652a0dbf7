#pragma once

#include "framework/win32/win32_api.h"

#include <memory>
#include <optional>
#include <vector>

#include "framework/backend/window.h"
#include "framework/win32/menu_bar_peer.h"
#include "framework/win32/native_window.h"
#include "framework/win32/window_frame.h"

namespace framework::win32 {

// A top-level window whose client area is the content area; the menu bar
// lies outside it, in the non-client area, as Windows puts it.
class Win32WindowPeer : public backend::WindowPeer, public NativeWindow, public MenuHost {
 public:
  explicit Win32WindowPeer(DesktopWindow& owner);
  ~Win32WindowPeer() override;

  void SetTitle(const std::string& title) override;
  void SetContentSize(std::int64_t width, std::int64_t height) override;
  void SetContentLimits(std::int64_t minimumWidth, std::int64_t minimumHeight, std::int64_t maximumWidth,
                        std::int64_t maximumHeight) override;
  void SetResizeable(bool resizeable) override;
  void SetFrame(const backend::WindowFrame& frame) override;
  void SetFullScreen(bool fullScreen) override;
  void SetBackground(std::optional<Color> color) override;
  void CentreOnScreen() override;
  void Show() override;
  void Hide() override;
  void SetTabOrder(const std::vector<backend::ControlPeer*>& controls) override;
  backend::MenuBarPeer& MenuBar() override { return *menuBar_; }
  void MenuBarChanging() override { reporting_ = false; }
  void MenuBarChanged() override;

  Win32MenuBarPeer& NativeMenuBar() { return *menuBar_; }
  // Whether the window has been painted since it was last shown.
  bool ShownOnScreen() const { return shownOnScreen_; }

 private:
  std::optional<LRESULT> HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  std::optional<LRESULT> HandleKeyText(WPARAM character);
  void ApplyStyles();
  void FillBackground(HDC dc, const RECT& area) const;
  SIZE FrameSize(UINT dpi) const;
  void MoveToNewDpi(const RECT& suggested);
  void ReportSize();
  void KeepContentWithinLimits();
  LRESULT DefaultButton() const;

  DesktopWindow& owner_;
  std::unique_ptr<Win32MenuBarPeer> menuBar_;
  FrameRequest frame_;
  ContentLimits limits_;
  SIZE content_{100, 100};  // in points, as reported_
  SIZE reported_{-1, -1};
  std::optional<COLORREF> background_;
  std::optional<WINDOWPLACEMENT> beforeFullScreen_;
  wchar_t pendingHighSurrogate_ = 0;
  bool shownOnScreen_ = false;
  bool reporting_ = false;  // not while the core is still making the window
};

}  // namespace framework::win32
