/*
 * Supplies the framework's dialog hooks with Qt versions: a plain message box, a browser open, and
 * the real save dialog. Services() builds the set once, on its first call, and always hands back
 * that same changeable instance.
 */
#include "framework/qt/dialog_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace framework {
namespace {

void ShowMessageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
}

void OpenInBrowser(const std::string& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  // Strict parsing and the relative check mean that malformed text or a bare path opens nothing,
  // and nothing is reported.
  if (address.isValid() && !address.isRelative()) QDesktopServices::openUrl(address);
}

}  // namespace

DialogServices& Services() {
  static DialogServices services{ShowMessageBox, OpenInBrowser, AskForSaveFile};
  return services;
}

}  // namespace framework
