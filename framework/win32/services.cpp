/*
 * Implements the Win32 backend services, each by handing the call to a win32 helper: PNG coding
 * goes through the imaging-component codec, files through the file and shell helpers, saving
 * through the system save dialog, and messages and addresses through the shell. The only
 * conversion of their own is between the backend's request and picture types and those the helpers
 * take.
 */
#include "framework/win32/services.h"

#include "framework/win32/win32_api.h"

#include <cstring>

#include "framework/pictures/picture.h"
#include "framework/pictures/png/png_to_decode.h"
#include "framework/object/utf8_path.h"
#include "framework/win32/file_replace.h"
#include "framework/win32/overwrite_in_place.h"
#include "framework/win32/picture_codec.h"
#include "framework/win32/picture_pixels.h"
#include "framework/win32/save_dialog.h"
#include "framework/win32/shell_services.h"
#include "framework/win32/text_encoding.h"

namespace framework::win32 {

std::vector<std::uint8_t> Win32Pictures::EncodePNG(const Picture& picture, int) {
  // PNG is lossless: the imaging components' encoder takes no quality.
  return EncodePng({static_cast<int>(picture.Width()), static_cast<int>(picture.Height()), PixelsOf(picture)});
}

Ref<Picture> Win32Pictures::DecodePNG(const PngToDecode& png) {
  // The picture's size comes from the PNG as already read; a decoding that yields nothing is
  // reported as a null picture, not an exception.
  const auto image = DecodePng(png.File(), static_cast<int>(png.Width()), static_cast<int>(png.Height()));
  if (!image) return nullptr;
  auto picture = std::make_shared<Picture>(image->width, image->height);
  // Copies image->pixels.size() 32-bit values, so the decoded pixels must not outnumber the new
  // picture's width times height.
  std::memcpy(picture->Pixels(), image->pixels.data(), image->pixels.size() * sizeof(std::uint32_t));
  return picture;
}

std::string Win32Files::DesktopFolder() { return win32::DesktopFolder(); }

std::string Win32Files::ExecutablePath() {
  // GetModuleFileNameW truncates a longer path and returns the full buffer size, so only a result
  // below the size is complete; the loop doubles the buffer, 260 then 520 then 1040, until it is.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

void Win32Files::WriteReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
  WriteFileReplacing(path, bytes);
}

void Win32Files::OverwriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
  OverwriteFileInPlace(path, bytes);
}

std::optional<std::string> Win32Dialogs::AskForSaveFile(const backend::SaveFileRequest& request) {
  // Fields in SaveDialogRequest order: folder, suggested name, types (filled below), default
  // extension.
  SaveDialogRequest dialog{request.initialFolder, request.suggestedName, {}, request.defaultSuffix};
  for (const backend::FileFilter& filter : request.filters) {
    std::string patterns;
    // Joins the filter's patterns with ";", so {"*.png", "*.apng"} becomes "*.png;*.apng"; a
    // filter without patterns gets "".
    for (const std::string& pattern : filter.patterns) patterns += (patterns.empty() ? "" : ";") + pattern;
    dialog.types.push_back({filter.name, patterns});
  }
  return AskForSaveFileName(dialog);
}

// The title is the program's name: the executable's name without ".exe".
void Win32MessageBoxes::Show(const std::string& text) {
  // For an executable at "C:\Tools\Paint.exe" the stem, and so the title, is "Paint"; going
  // through a path keeps a non-ASCII name intact in UTF-8.
  ShowMessageBox(text, Utf8FromPath(PathFromUtf8(Win32Files().ExecutablePath()).stem()));
}

void Win32UrlOpener::Open(const std::string& url) { OpenAddress(url); }

}  // namespace framework::win32
