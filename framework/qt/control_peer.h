#pragma once

#include <QPointer>
#include <QWidget>

#include "framework/backend/controls.h"
#include "framework/qt/window_peer.h"

namespace framework::qt {

// What every Qt control peer has: the widget it shows through.
class WidgetHolder {
 public:
  virtual ~WidgetHolder() = default;
  virtual QWidget* Widget() const = 0;
};

// The widget behind a peer; nil for a peer of another backend.
inline QWidget* WidgetOfPeer(const backend::ControlPeer& peer) {
  const auto* holder = dynamic_cast<const WidgetHolder*>(&peer);
  return holder ? holder->Widget() : nullptr;
}

// A widget that forwards its events to the core control it shows; the peer
// cuts that way back when it goes, since a widget placed on a window lives
// until the window's own widget is deleted.
template <class Control, class Base>
class ForwardingWidget : public Base {
 public:
  explicit ForwardingWidget(Control* owner) : owner_(owner) {}
  void Detach() { owner_ = nullptr; }

 protected:
  Control* owner_;
};

// The ControlPeer operations on a widget of type WidgetType, for a peer
// interface Interface.
template <class Interface, class WidgetType>
class WidgetPeer : public Interface, public WidgetHolder {
 public:
  template <class Control>
  explicit WidgetPeer(Control& owner) : widget_(new WidgetType(&owner)) {}
  ~WidgetPeer() override {
    if (!widget_) return;
    widget_->Detach();
    if (!widget_->parent()) delete widget_.data();  // never placed on a window
  }

  QWidget* Widget() const override { return widget_; }

  void PlaceOn(backend::WindowPeer& window) override { Reparent(ContentOf(window)); }
  void PlaceOn(backend::ControlPeer& parent) override { Reparent(WidgetOfPeer(parent)); }
  void SetGeometry(const Rect& g) override {
    widget_->setGeometry(static_cast<int>(g.left), static_cast<int>(g.top), static_cast<int>(g.width),
                         static_cast<int>(g.height));
  }
  void SetVisible(bool visible) override { widget_->setVisible(visible); }
  void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
  void SetTooltip(const std::string& tooltip) override { widget_->setToolTip(QString::fromStdString(tooltip)); }
  void SetFocusRule(const backend::FocusRule& rule) override {
    widget_->setFocusPolicy(rule.byClick && rule.byTab ? Qt::StrongFocus
                            : rule.byClick             ? Qt::ClickFocus
                            : rule.byTab               ? Qt::TabFocus
                                                       : Qt::NoFocus);
  }
  void Refresh(bool immediately) override {
    if (immediately)
      widget_->repaint();
    else
      widget_->update();
  }

 protected:
  WidgetType& W() const { return *widget_; }

 private:
  void Reparent(QWidget* parent) {
    const QRect geometry = widget_->geometry();
    widget_->setParent(parent);
    widget_->setGeometry(geometry);
  }

  QPointer<WidgetType> widget_;
};

}  // namespace framework::qt
