#pragma once

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include "framework/font.h"

namespace framework::qt {

// The widget shows the requested font: no families is the application's
// user-interface font, a size of 0 its default size.
inline void ApplyFont(QWidget& widget, const FontRequest& request) {
  QFont font = widget.font();
  QStringList families;
  for (const std::string& family : request.families) families << QString::fromStdString(family);
  if (families.isEmpty()) families << QApplication::font().family();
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
