#pragma once

#include <QMainWindow>
#include <QWidget>

namespace framework {
class DesktopWindow;
}

namespace framework::qt {

// The content area of a window: controls lie on it and follow its size.
class ContentWidget : public QWidget {
 public:
  explicit ContentWidget(DesktopWindow* owner) : owner_(owner) {}
  void Detach() { owner_ = nullptr; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  DesktopWindow* owner_;
};

// The toolkit window behind a DesktopWindow; forwards its events to it.
class WindowWidget : public QMainWindow {
 public:
  explicit WindowWidget(DesktopWindow* owner);
  void Detach();
  DesktopWindow* Owner() const { return owner_; }
  ContentWidget* Content() const { return content_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  DesktopWindow* owner_;
  ContentWidget* content_;
};

}  // namespace framework::qt
