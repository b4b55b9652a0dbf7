#pragma once

#include <string>

#include "framework/backend/dialogs.h"
#include "framework/object/class_table.h"
#include "framework/files/folder_item.h"

namespace framework {

// A modal dialog that lets the user pick a file or folder.
class FolderItemDialog : public Object {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  // The folder the dialog starts in; nil leaves the choice to the platform.
  const Ref<FolderItem>& InitialFolder() const { return initialFolder_; }
  void SetInitialFolder(Ref<FolderItem> folder) { initialFolder_ = std::move(folder); }
  const std::string& SuggestedFileName() const { return suggestedFileName_; }
  void SetSuggestedFileName(const std::string& name) { suggestedFileName_ = name; }
  // Names of registered file types separated by ";", as a FileType converts to.
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }

  // Shows the dialog modally without a parent window; the chosen item, or
  // nil when the user cancels.
  virtual Ref<FolderItem> ShowModal() = 0;

 private:
  Ref<FolderItem> initialFolder_;
  std::string suggestedFileName_;
  std::string filter_;
};

// Asks for the name and place of a file to write; asks before replacing an
// existing file.
class SaveFileDialog : public FolderItemDialog {
 public:
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  Ref<FolderItem> ShowModal() override;
};

// What the backend's save dialog is asked to show for the dialog's settings.
backend::SaveFileRequest SaveFileRequestFor(const SaveFileDialog& dialog);

}  // namespace framework
