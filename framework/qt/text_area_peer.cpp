/*
 * Qt backend for multi-line text areas: a QTextEdit subclass bound to its DesktopTextArea owner,
 * and a peer that maps each setting from the core onto that widget. Colours go through the widget
 * palette, and the application palette's colour is used when a setting is cleared. NewTextAreaPeer
 * creates one peer for each owner.
 */
#include <QApplication>
#include <QTextEdit>

#include "framework/backend/toolkit.h"
#include "framework/controls/desktop_text_area.h"
#include "framework/qt/colors.h"
#include "framework/qt/control_peer.h"
#include "framework/qt/font_settings.h"

namespace framework::qt {
namespace {

class TextAreaWidget : public ForwardingWidget<DesktopTextArea, QTextEdit> {
 public:
  // Starts as plain text with Tab moving focus; SetStyledText and SetTabsAsInput change these
  // later.
  explicit TextAreaWidget(DesktopTextArea* owner) : ForwardingWidget(owner) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
  }
};

// The palette is copied, one role is changed, and the palette is set back. An empty colour
// restores the given fallback instead of keeping the last custom colour.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, std::optional<Color> color, const QColor& fallback) {
  QPalette palette = widget.palette();
  palette.setColor(role, color ? ToQColor(*color) : fallback);
  widget.setPalette(palette);
}

// Scroll bars are either always shown or always hidden; the as-needed policy is never chosen.
Qt::ScrollBarPolicy ScrollBarWhen(bool asked) { return asked ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; }

class TextAreaPeer : public WidgetPeer<backend::TextAreaPeer, TextAreaWidget> {
 public:
  using WidgetPeer::WidgetPeer;

  void SetFont(const FontRequest& font) override { ApplyFont(W(), font); }
  // toPlainText drops any rich formatting, so styled text comes back as its plain characters.
  std::string Text() const override { return W().toPlainText().toStdString(); }
  void SetText(const std::string& text) override { W().setPlainText(QString::fromStdString(text)); }
  void SetTextColor(std::optional<Color> color) override {
    SetPaletteColor(W(), QPalette::Text, color, QApplication::palette().text().color());
  }
  void SetBackgroundColor(std::optional<Color> color) override {
    SetPaletteColor(W(), QPalette::Base, color, QApplication::palette().base().color());
  }
  void SetReadOnly(bool readOnly) override { W().setReadOnly(readOnly); }
  void SetWrap(bool wrap) override { W().setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap); }
  void SetBorder(bool border) override { W().setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame); }
  void SetScrollBars(bool horizontal, bool vertical) override {
    W().setHorizontalScrollBarPolicy(ScrollBarWhen(horizontal));
    W().setVerticalScrollBarPolicy(ScrollBarWhen(vertical));
  }
  void SetStyledText(bool allowed) override { W().setAcceptRichText(allowed); }
  // The flag is inverted: tabs as input means Tab is typed into the text instead of moving focus.
  void SetTabsAsInput(bool tabs) override { W().setTabChangesFocus(!tabs); }
  void SetAlignment(backend::TextAlignment alignment) override {
    // Any alignment other than Centre or Right falls back to left.
    W().setAlignment(alignment == backend::TextAlignment::Centre  ? Qt::AlignHCenter
                     : alignment == backend::TextAlignment::Right ? Qt::AlignRight
                                                                  : Qt::AlignLeft);
  }
};

}  // namespace
}  // namespace framework::qt

namespace framework::backend {

std::unique_ptr<backend::TextAreaPeer> NewTextAreaPeer(DesktopTextArea& owner) {
  return std::make_unique<qt::TextAreaPeer>(owner);
}

}  // namespace framework::backend
