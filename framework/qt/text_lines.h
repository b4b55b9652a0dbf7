#pragma once

#include <QString>
#include <string>

namespace framework::qt {

// The toolkit breaks lines at "\n" only; CR LF and a lone CR are line ends too.
inline QString WithToolkitLineEnds(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace framework::qt
