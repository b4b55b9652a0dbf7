#include "framework/win32/save_dialog.h"

#include "framework/win32/win32_api.h"

#include <shlobj.h>
#include <shobjidl.h>
#include <wrl/client.h>

#include "framework/object/exceptions.h"
#include "framework/win32/com_apartment.h"
#include "framework/win32/program_windows_disabled.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {

using Microsoft::WRL::ComPtr;

namespace {

void Check(HRESULT result, const char* step) {
  if (FAILED(result)) throw UnsupportedOperationException(std::string("The save dialog could not ") + step);
}

// The dialog opens in this folder every time, not in the one it remembers.
void SetFolder(IFileSaveDialog& dialog, const std::string& folder) {
  if (folder.empty()) return;
  ComPtr<IShellItem> item;
  if (SUCCEEDED(SHCreateItemFromParsingName(Widen(folder).c_str(), nullptr, IID_PPV_ARGS(&item))))
    dialog.SetFolder(item.Get());
}

void SetTypes(IFileSaveDialog& dialog, const std::vector<FileTypeChoice>& types) {
  if (types.empty()) return;
  std::vector<std::wstring> texts;
  for (const FileTypeChoice& type : types) {
    texts.push_back(Widen(type.name + " (" + type.patterns + ")"));
    texts.push_back(Widen(type.patterns));
  }
  std::vector<COMDLG_FILTERSPEC> specs;
  for (std::size_t i = 0; i < texts.size(); i += 2) specs.push_back({texts[i].c_str(), texts[i + 1].c_str()});
  Check(dialog.SetFileTypes(static_cast<UINT>(specs.size()), specs.data()), "offer its file types");
}

// A dialog that ends without a file in the file system, for whatever reason,
// has chosen nothing.
std::optional<std::string> ChosenPath(IFileSaveDialog& dialog) {
  ComPtr<IShellItem> item;
  wchar_t* path = nullptr;
  if (FAILED(dialog.GetResult(&item)) || FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) || !path)
    return std::nullopt;
  std::string chosen = Narrow(path);
  CoTaskMemFree(path);
  return chosen;
}

// Modal to the whole program, although it has no owner: until it ends, the
// program's windows take no input, so nothing changes what is being saved.
HRESULT ShowModally(IFileSaveDialog& dialog) {
  const ProgramWindowsDisabled programHeldStill;
  return dialog.Show(nullptr);
}

}  // namespace

std::optional<std::string> AskForSaveFileName(const SaveDialogRequest& request) {
  EnsureComApartment();
  ComPtr<IFileSaveDialog> dialog;
  Check(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)), "be made");
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  Check(dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                           FOS_NOCHANGEDIR),
        "take its options");
  SetTypes(*dialog.Get(), request.types);
  if (!request.defaultExtension.empty()) dialog->SetDefaultExtension(Widen(request.defaultExtension).c_str());
  SetFolder(*dialog.Get(), request.initialFolder);
  dialog->SetFileName(Widen(request.suggestedName).c_str());
  // Cancelled, or ended by anything else: no file.
  if (FAILED(ShowModally(*dialog.Get()))) return std::nullopt;
  return ChosenPath(*dialog.Get());
}

}  // namespace framework::win32
