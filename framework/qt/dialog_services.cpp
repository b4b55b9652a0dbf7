#include "framework/qt/dialog_services.h"

#include <QApplication>
#include <QMessageBox>

namespace framework {
namespace {

void ShowMessageBox(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace

DialogServices& Services() {
  static DialogServices services{ShowMessageBox};
  return services;
}

}  // namespace framework
