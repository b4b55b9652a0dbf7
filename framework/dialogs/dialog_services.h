#pragma once

#include <functional>
#include <string>

#include "framework/object/object.h"

namespace framework {

class FolderItem;
class SaveFileDialog;

// The framework's modal conversations with the user and the browser. Each
// goes to the backend unless a test put its own answer in place through
// framework/testing/testing.h; the shipped program never does.
struct DialogServices {
  std::function<void(const std::string& text)> showMessage;
  std::function<void(const std::string& url)> openUrl;
  // Asks where to save, as the dialog's settings say; nil when cancelled.
  std::function<Ref<FolderItem>(const SaveFileDialog& dialog)> chooseSaveFile;
};

DialogServices& Services();
// The conversations as the platform holds them, without any test's answers.
DialogServices PlatformDialogServices();

}  // namespace framework
