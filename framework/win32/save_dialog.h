#pragma once

#include <optional>
#include <string>
#include <vector>

namespace framework::win32 {

// One entry of a save dialog's type list: "image/png" with "*.png".
struct FileTypeChoice {
  std::string name;
  std::string patterns;  // separated by ";", as "*.png;*.apng"
};

struct SaveDialogRequest {
  std::string initialFolder;  // "" leaves the folder to the system
  std::string suggestedName;
  std::vector<FileTypeChoice> types;
  std::string defaultExtension;  // without the point; added to a name typed without one
};

// Shows the system's save dialog modally, without a parent window: the
// program's windows take no input until it ends. It asks before replacing an
// existing file. The chosen path, or nothing when the user cancels or the
// dialog ends without a file for any other reason.
std::optional<std::string> AskForSaveFileName(const SaveDialogRequest& request);

}  // namespace framework::win32
