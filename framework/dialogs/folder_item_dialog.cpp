/*
 * Turns a SaveFileDialog's settings into a backend save request and shows the dialog through the
 * replaceable Services table. It also defines the class tables of both dialog classes,
 * SaveFileDialog's with FolderItemDialog as parent and a factory.
 */
#include "framework/dialogs/folder_item_dialog.h"

#include <sstream>

#include "framework/dialogs/dialog_services.h"
#include "framework/files/file_type.h"

namespace framework {

backend::SaveFileRequest SaveFileRequestFor(const SaveFileDialog& dialog) {
  backend::SaveFileRequest request;
  // Set only when an initial folder is given; with nil the request keeps its own default.
  if (dialog.InitialFolder()) request.initialFolder = dialog.InitialFolder()->NativePath();
  request.suggestedName = dialog.SuggestedFileName();
  // Names in the filter that are not registered drop out of both the filter list and the default
  // suffix.
  request.filters = DialogFiltersFor(dialog.Filter());
  request.defaultSuffix = DefaultSuffixFor(dialog.Filter());
  return request;
}

Ref<FolderItem> SaveFileDialog::ShowModal() { return Services().chooseSaveFile(*this); }

namespace {
// No factory: FolderItemDialog is abstract, as ShowModal is pure virtual.
ClassTableSlot folderItemDialogClass([] { return ClassTableBuilder("FolderItemDialog", nullptr).Build(); });
ClassTableSlot saveFileDialogClass([] {
  return ClassTableBuilder("SaveFileDialog", &FolderItemDialog::Lookup())
      .Factory([] { return Ref<Object>(std::make_shared<SaveFileDialog>()); })
      .Build();
});
}  // namespace

const ClassTable& FolderItemDialog::Lookup() { return folderItemDialogClass.Get(); }
const ClassTable& SaveFileDialog::Lookup() { return saveFileDialogClass.Get(); }

}  // namespace framework
