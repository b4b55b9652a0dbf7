#pragma once

#include <optional>
#include <string>
#include <vector>

namespace framework::backend {

// One entry of a file dialog's type list: "image/png" with {"*.png"}.
struct FileFilter {
  std::string name;
  std::vector<std::string> patterns;
};

// What the core asks a save dialog to show. The core works the filter list
// and the default suffix out of the registered file types.
struct SaveFileRequest {
  std::string initialFolder;  // native path; "" leaves it to the platform
  std::string suggestedName;
  std::vector<FileFilter> filters;
  std::string defaultSuffix;  // "png": added to a typed name without one
};

// The platform's modal file dialogs, shown without a parent window.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Asks where to save; asks before replacing an existing file. The chosen
  // native path, or none when the user cancels.
  virtual std::optional<std::string> AskForSaveFile(const SaveFileRequest& request) = 0;
};

// The platform's modal message box: the text, one OK button, the
// application's name as its title. Returns once the user dismissed it.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Show(const std::string& text) = 0;
};

// Hands an address to the user's default web browser and returns at once.
// An address that is not a valid absolute URL opens nothing; whether a
// browser opened is not reported.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace framework::backend
