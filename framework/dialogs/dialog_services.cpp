/*
 * Binds the framework's dialog services to the backend. PlatformDialogServices fills each entry
 * with a function forwarding to a backend service, and Services keeps one process-wide copy, made
 * on first call, whose entries a test may replace.
 */
#include "framework/dialogs/dialog_services.h"

#include "framework/backend/toolkit.h"
#include "framework/files/folder_item.h"
#include "framework/dialogs/folder_item_dialog.h"

namespace framework {
namespace {

void ShowMessageBox(const std::string& text) { backend::MessageBoxServices().Show(text); }

void OpenInBrowser(const std::string& url) { backend::UrlServices().Open(url); }

Ref<FolderItem> AskForSaveFile(const SaveFileDialog& dialog) {
  const auto path = backend::DialogServices().AskForSaveFile(SaveFileRequestFor(dialog));
  // A path from the backend becomes a new FolderItem; no path, as on cancel, gives nil.
  return path ? std::make_shared<FolderItem>(*path) : nullptr;
}

}  // namespace

DialogServices PlatformDialogServices() { return {ShowMessageBox, OpenInBrowser, AskForSaveFile}; }

DialogServices& Services() {
  // Built once, on first call; the reference returned lets callers swap single entries.
  static DialogServices services = PlatformDialogServices();
  return services;
}

}  // namespace framework
