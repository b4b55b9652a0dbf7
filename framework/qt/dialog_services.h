#pragma once

#include <functional>
#include <string>

#include "framework/object.h"

namespace framework {

class FolderItem;
class SaveFileDialog;

// The framework's modal conversations with the user. The shipped program
// always uses the real ones; tests replace them through framework/testing.h.
struct DialogServices {
  std::function<void(const std::string& text)> showMessage;
  // Hands an address to the default web browser.
  std::function<void(const std::string& url)> openUrl;
  // Asks where to save, as the dialog's settings say; nil when cancelled.
  std::function<Ref<FolderItem>(const SaveFileDialog& dialog)> chooseSaveFile;
};

// The real save dialog.
Ref<FolderItem> AskForSaveFile(const SaveFileDialog& dialog);

DialogServices& Services();

}  // namespace framework
