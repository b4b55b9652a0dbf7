/*
 * Drives the Qt widgets for tests by building Qt's own mouse and key events, sending them straight
 * to widgets and pumping the event loop so their effects settle. Pointer events go to the topmost
 * widget under the point, and posted events are flushed after each one. Choosing a menu item runs
 * the same refresh and trigger that a user opening the menu would cause. Paint counts come from an
 * event filter that is never deleted.
 */
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QWindow>
#include <cstring>
#include <map>

#include "framework/backend/test_driver.h"
#include "framework/pictures/picture.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/window_peer.h"

namespace framework::qt {
namespace {

// Sends Qt's own input events to the widgets, as the platform plugin does
// for the user's input.
class TestDriver : public backend::TestDriver {
 public:
  void ProcessPendingEvents() override;
  bool WaitUntilShown(backend::WindowPeer& window) override;
  bool IsShown(backend::WindowPeer& window) override;
  void PressKey(backend::WindowPeer& window, const std::string& text) override;
  bool HasFocus(backend::ControlPeer& control) override;
  void TypeText(backend::ControlPeer& control, const std::string& text) override;
  void PointerMove(backend::ControlPeer& control, std::int64_t x, std::int64_t y, bool buttonHeld) override;
  void PointerPress(backend::ControlPeer& control, std::int64_t x, std::int64_t y) override;
  void PointerRelease(backend::ControlPeer& control, std::int64_t x, std::int64_t y) override;
  void Click(backend::ControlPeer& control) override;
  bool ChooseMenuItem(backend::WindowPeer& window, const std::string& itemName) override;
  void ResizeContent(backend::WindowPeer& window, std::int64_t width, std::int64_t height) override;
  void CloseByUser(backend::WindowPeer& window) override;
  int PaintCount(backend::ControlPeer& control) override;
  Ref<Picture> Grab(backend::ControlPeer& control) override;
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
 public:
  // The first query for a widget installs the filter and starts at 0, so earlier paints are not
  // counted. The entry is dropped when the widget is destroyed, so a later widget at the same
  // address starts afresh.
  int Count(QWidget& widget) {
    if (!counts_.contains(&widget)) {
      counts_[&widget] = 0;
      widget.installEventFilter(this);
      QObject::connect(&widget, &QObject::destroyed, this, [this](QObject* gone) { counts_.erase(gone); });
    }
    return counts_[&widget];
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++counts_[watched];
    return false;
  }

 private:
  std::map<QObject*, int> counts_;
};

WindowWidget& WidgetOf(backend::WindowPeer& window) { return *static_cast<WindowPeer&>(window).Widget(); }

QWidget& WidgetOf(backend::ControlPeer& control) { return *WidgetOfPeer(control); }

// The widget the platform would give a pointer event at this point of the
// control: the topmost one there that takes the pointer.
QWidget& TargetAt(QWidget& control, QPoint& position) {
  QWidget* window = control.window();
  const QPoint inWindow = control.mapTo(window, position);
  QWidget* target = window->childAt(inWindow);
  if (!target) return control;
  position = target->mapFrom(window, inWindow);
  return *target;
}

void SendMouse(QWidget& control, QEvent::Type type, std::int64_t x, std::int64_t y, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QPoint position(static_cast<int>(x), static_cast<int>(y));
  QWidget& target = TargetAt(control, position);
  QMouseEvent event(type, QPointF(position), QPointF(target.mapToGlobal(position)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
  // The loop comes back to the control between two inputs of a user,
  // however quick; painting the window is left to ProcessPendingEvents.
  QApplication::sendPostedEvents(&target);
}

void SendKey(QWidget& target, QEvent::Type type, const QString& text) {
  // Tab gets Key_Tab, and one character gets its upper-case code, so "a" is sent as Qt::Key_A with
  // the text "a". Anything longer is sent as Key_unknown carrying the text.
  const int key = text == "\t"          ? int{Qt::Key_Tab}
                  : text.size() == 1 ? static_cast<int>(text.at(0).toUpper().unicode())
                                     : int{Qt::Key_unknown};
  QKeyEvent event(type, key, Qt::NoModifier, text);
  QApplication::sendEvent(&target, &event);
}

}  // namespace

void TestDriver::ProcessPendingEvents() {
  // Three rounds, since handling one round of events can post more, such as a repaint after a
  // layout change.
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
  }
}

bool TestDriver::WaitUntilShown(backend::WindowPeer& window) {
  constexpr int kTimeLimitMs = 5000;
  WindowWidget& widget = WidgetOf(window);
  const QDeadlineTimer deadline(kTimeLimitMs);
  // Exposed means the native window can be drawn; polls in slices of up to 20 ms and gives false
  // after five seconds.
  while (!(widget.windowHandle() && widget.windowHandle()->isExposed())) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

void TestDriver::PressKey(backend::WindowPeer& window, const std::string& text) {
  QWidget& widget = WidgetOf(window);
  QWidget* focus = widget.focusWidget();
  QWidget& target = focus ? *focus : widget;
  const QString keyText = QString::fromStdString(text);
  SendKey(target, QEvent::KeyPress, keyText);
  SendKey(target, QEvent::KeyRelease, keyText);
}

bool TestDriver::IsShown(backend::WindowPeer& window) { return WidgetOf(window).isVisible(); }

// The window's focus widget, active or not; a text area's focus is on the
// area itself, whose viewport passes it on.
bool TestDriver::HasFocus(backend::ControlPeer& control) {
  QWidget& widget = WidgetOf(control);
  return widget.window()->focusWidget() == &widget;
}

void TestDriver::TypeText(backend::ControlPeer& control, const std::string& text) {
  QWidget& widget = WidgetOf(control);
  // Typing starts at the beginning of a text edit, ahead of any text already in it.
  if (auto* edit = qobject_cast<QTextEdit*>(&widget)) edit->moveCursor(QTextCursor::Start);
  for (const QChar character : QString::fromStdString(text)) {
    SendKey(widget, QEvent::KeyPress, QString(character));
    SendKey(widget, QEvent::KeyRelease, QString(character));
  }
}

void TestDriver::PointerMove(backend::ControlPeer& control, std::int64_t x, std::int64_t y, bool buttonHeld) {
  // A move names no button of its own; buttonHeld only fills the held-buttons state, as during a
  // drag.
  SendMouse(WidgetOf(control), QEvent::MouseMove, x, y, Qt::NoButton, buttonHeld ? Qt::LeftButton : Qt::NoButton);
}

void TestDriver::PointerPress(backend::ControlPeer& control, std::int64_t x, std::int64_t y) {
  SendMouse(WidgetOf(control), QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
}

void TestDriver::PointerRelease(backend::ControlPeer& control, std::int64_t x, std::int64_t y) {
  SendMouse(WidgetOf(control), QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
}

void TestDriver::Click(backend::ControlPeer& control) {
  // Both the press and the release go to the centre and through TargetAt, so a child covering the
  // centre gets the click.
  const QPoint centre = WidgetOf(control).rect().center();
  PointerPress(control, centre.x(), centre.y());
  PointerRelease(control, centre.x(), centre.y());
}

bool TestDriver::ChooseMenuItem(backend::WindowPeer& window, const std::string& itemName) {
  QAction* action = ActionOfItem(WidgetOf(window), itemName);
  // An action's parent is the QMenu that ActionFor gave it; a name with no action gives false.
  auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
  if (!menu || !menu->menuAction()->isVisible() || !action->isVisible()) return false;
  emit menu->aboutToShow();  // opening the menu brings its items up to date
  // A disabled item is refused after the refresh, as the user could not choose it.
  if (!action->isEnabled()) return false;
  action->trigger();
  return true;
}

void TestDriver::ResizeContent(backend::WindowPeer& window, std::int64_t width, std::int64_t height) {
  auto& peer = static_cast<WindowPeer&>(window);
  // MenuBarHeight is added so the content gets the size asked for: content of 300 by 200 under a
  // 24-pixel menu bar makes the widget 300 by 224.
  peer.Widget()->resize(static_cast<int>(width), static_cast<int>(height) + peer.MenuBarHeight());
  ProcessPendingEvents();
}

void TestDriver::CloseByUser(backend::WindowPeer& window) {
  // close delivers the same close event as a user's close, and the posted follow-up work is then
  // run.
  WidgetOf(window).close();
  ProcessPendingEvents();
}

int TestDriver::PaintCount(backend::ControlPeer& control) {
  static auto* counter = new PaintCounter;  // outlives every widget it watches
  return counter->Count(WidgetOf(control));
}

Ref<Picture> TestDriver::Grab(backend::ControlPeer& control) {
  // The grab is converted to the picture's pixel format and copied row by row, since the picture's
  // rows are packed end to end.
  const QImage image = WidgetOf(control).grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  auto picture = std::make_shared<Picture>(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(picture->Pixels() + static_cast<std::size_t>(y) * image.width(), image.constScanLine(y),
                static_cast<std::size_t>(image.width()) * 4);
  return picture;
}

}  // namespace framework::qt

namespace framework::backend {

TestDriver& ActiveTestDriver() {
  static qt::TestDriver driver;
  return driver;
}

}  // namespace framework::backend
