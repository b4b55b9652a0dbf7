/*
 * Shows the save dialog that SaveFileDialog describes and registers the class tables of both
 * dialog classes. ShowModal goes through Services(), so whichever hook is installed there decides
 * what runs. The real hook maps the settings onto a QFileDialog and wraps the chosen path in a
 * FolderItem.
 */
#include "framework/folder_item_dialog.h"

#include <QFileDialog>
#include <sstream>

#include "framework/file_type.h"
#include "framework/qt/dialog_services.h"

namespace framework {
namespace {

// "png" for a filter whose first registered type has the extensions ".png;...":
// a typed name without an extension gets the one the filter offers.
QString DefaultSuffixFor(const std::string& filterText) {
  std::istringstream names(filterText);
  std::string name;
  // Trace for "Text;Picture": a name that is not registered is skipped. The first registered
  // type's first extension is used, so ".png;.apng" gives "png". If no name is registered, the
  // result is empty and no suffix is added.
  while (std::getline(names, name, ';')) {
    const RegisteredFileType* type = FindRegisteredFileType(name);
    if (!type) continue;
    std::string extension = type->extensions.substr(0, type->extensions.find(';'));
    if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    return QString::fromStdString(extension);
  }
  return {};
}

}  // namespace

Ref<FolderItem> AskForSaveFile(const SaveFileDialog& settings) {
  QFileDialog dialog(nullptr);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A nil initial folder leaves the dialog's own starting directory.
  if (settings.InitialFolder()) dialog.setDirectory(QString::fromStdString(settings.InitialFolder()->NativePath()));
  const QString filter = QString::fromStdString(DialogFilterFor(settings.Filter()));
  if (!filter.isEmpty()) dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(DefaultSuffixFor(settings.Filter()));
  dialog.selectFile(QString::fromStdString(settings.SuggestedFileName()));
  // A cancel gives nil, as the header promises, and so does an accept with no file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
  return std::make_shared<FolderItem>(dialog.selectedFiles().constFirst().toStdString());
}

// Goes through the installed hook, never through AskForSaveFile directly, so that a replaced hook
// takes its place.
Ref<FolderItem> SaveFileDialog::ShowModal() { return Services().chooseSaveFile(*this); }

namespace {
ClassTableSlot folderItemDialogClass([] { return ClassTableBuilder("FolderItemDialog", nullptr).Build(); });
// SaveFileDialog's table names FolderItemDialog's table as its parent and alone has a factory,
// which makes a fresh SaveFileDialog.
ClassTableSlot saveFileDialogClass([] {
  return ClassTableBuilder("SaveFileDialog", &FolderItemDialog::Lookup())
      .Factory([] { return Ref<Object>(std::make_shared<SaveFileDialog>()); })
      .Build();
});
}  // namespace

const ClassTable& FolderItemDialog::Lookup() { return folderItemDialogClass.Get(); }
const ClassTable& SaveFileDialog::Lookup() { return saveFileDialogClass.Get(); }

}  // namespace framework
