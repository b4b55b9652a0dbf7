#pragma once

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <algorithm>
#include <string>

namespace framework::qt {

// Changes the widget's font through the given change.
template <class Change>
void ChangeFont(QWidget& widget, Change change) {
  QFont font = widget.font();
  change(font);
  widget.setFont(font);
}

// "System" (or no name) is the platform's user-interface font. A named font
// the machine lacks falls back to one of the same kind.
inline void SetFontName(QWidget& widget, const std::string& name) {
  ChangeFont(widget, [&](QFont& f) {
    if (name == "System" || name.empty()) {
      f.setFamilies({QApplication::font().family()});
      return;
    }
    QStringList families{QString::fromStdString(name)};
    if (name == "Consolas" || name == "Courier New") families << QStringLiteral("monospace");
    f.setFamilies(families);
  });
}

// Font sizes count in the units of positions and sizes (a point is one
// device-independent pixel), so text keeps fitting the controls laid out
// for it. A size of 0 or less is the platform's default size.
inline void SetFontSize(QWidget& widget, float size) {
  constexpr float kLargestSize = 2000.0f;  // far beyond any readable text
  ChangeFont(widget, [&](QFont& f) {
    if (size > 0)  // also false for NaN
      f.setPixelSize(qRound(std::min(size, kLargestSize)));
    else
      f.setPointSizeF(QApplication::font().pointSizeF());
  });
}

inline void SetBold(QWidget& widget, bool bold) {
  ChangeFont(widget, [&](QFont& f) { f.setBold(bold); });
}
inline void SetItalic(QWidget& widget, bool italic) {
  ChangeFont(widget, [&](QFont& f) { f.setItalic(italic); });
}
inline void SetUnderline(QWidget& widget, bool underline) {
  ChangeFont(widget, [&](QFont& f) { f.setUnderline(underline); });
}

}  // namespace framework::qt
