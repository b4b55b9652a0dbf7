#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "framework/desktop_ui_control.h"

namespace framework {

struct DesktopUIControl::Impl {
  // detach cuts the widget's way back to the control, which may go first.
  Impl(QWidget* w, std::function<void()> detach) : widget(w), detachOwner(std::move(detach)) {}
  ~Impl();

  QPointer<QWidget> widget;
  std::function<void()> detachOwner;
};

// A toolkit widget that forwards its events to the control it shows.
template <class Control, class Base>
class ForwardingWidget : public Base {
 public:
  explicit ForwardingWidget(Control* owner) : owner_(owner) {}
  void Detach() { owner_ = nullptr; }

 protected:
  Control* owner_;
};

template <class Widget, class Control>
std::unique_ptr<DesktopUIControl::Impl> MakeControlImpl(Control* owner) {
  auto* widget = new Widget(owner);
  return std::make_unique<DesktopUIControl::Impl>(widget, [widget] { widget->Detach(); });
}

}  // namespace framework
