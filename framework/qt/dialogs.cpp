/*
 * Qt versions of the backend's dialog, message and address services. The save dialog is set up
 * from a SaveFileRequest and answers with the chosen path, or with nothing when the user cancels.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "framework/qt/services.h"

namespace framework::qt {
namespace {

// "image/png (*.png);;..." from the request's type list.
QString NameFilters(const std::vector<backend::FileFilter>& filters) {
  // Each filter becomes one entry, and the entries are joined by ";;". For example, name "Images"
  // with patterns "*.png" and "*.jpg" gives "Images (*.png *.jpg)". An empty list gives an empty
  // string.
  QStringList entries;
  for (const backend::FileFilter& filter : filters) {
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << QString::fromStdString(pattern);
    entries << QString::fromStdString(filter.name) + " (" + patterns.join(' ') + ")";
  }
  return entries.join(";;");
}

}  // namespace

std::optional<std::string> DialogServices::AskForSaveFile(const backend::SaveFileRequest& request) {
  QFileDialog dialog(nullptr);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!request.initialFolder.empty()) dialog.setDirectory(QString::fromStdString(request.initialFolder));
  const QString filter = NameFilters(request.filters);
  // With no filters the dialog keeps Qt's default filter rather than getting an empty one.
  if (!filter.isEmpty()) dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
  dialog.selectFile(QString::fromStdString(request.suggestedName));
  // A cancel, or an accept with nothing selected, gives nullopt; otherwise only the first selected
  // file is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst().toStdString();
}

void MessageBoxServices::Show(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
}

void UrlServices::Open(const std::string& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  if (address.isValid() && !address.isRelative()) QDesktopServices::openUrl(address);
}

}  // namespace framework::qt
