#pragma once

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include "framework/values/font.h"

namespace framework::qt {

// The font that stands for the platform's user-interface font: the program's
// controls were laid out for the common Windows interface fonts, and
// Liberation Sans takes the same room as they do (fonts-liberation2). The
// application's own font follows where it is missing.
inline QStringList InterfaceFontFamilies() { return {"Liberation Sans", QApplication::font().family()}; }

// The widget shows the requested font: no families is the user-interface
// font, a size of 0 the application's default size.
inline void ApplyFont(QWidget& widget, const FontRequest& request) {
  QFont font = widget.font();
  QStringList families;
  for (const std::string& family : request.families) families << QString::fromStdString(family);
  if (families.isEmpty()) families = InterfaceFontFamilies();
  font.setFamilies(families);
  if (request.pixelSize > 0)
    font.setPixelSize(request.pixelSize);
  else
    font.setPointSizeF(QApplication::font().pointSizeF());
  font.setBold(request.bold);
  font.setItalic(request.italic);
  font.setUnderline(request.underline);
  widget.setFont(font);
}

}  // namespace framework::qt
