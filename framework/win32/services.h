/*
 * Declares the Win32 backend services, one class for each backend interface it implements; they
 * keep no state, and every method forwards to the win32 helpers.
 */
#pragma once

#include "framework/backend/dialogs.h"
#include "framework/backend/files.h"
#include "framework/backend/pictures.h"

namespace framework::win32 {

class Win32Pictures : public backend::Pictures {
 public:
  // The quality is accepted for the interface but not used, PNG being lossless.
  std::vector<std::uint8_t> EncodePNG(const Picture& picture, int quality) override;
  // Null when the imaging components cannot decode the file.
  Ref<Picture> DecodePNG(const PngToDecode& png) override;
  // The imaging components are not known to (and under Wine do not).
  bool ChecksChunkSums() const override { return false; }
};

// Paths passed in and returned are UTF-8.
class Win32Files : public backend::Files {
 public:
  std::string DesktopFolder() override;
  std::string ExecutablePath() override;
  std::unique_ptr<ByteSource> OpenToRead(const std::string& path) override;
  void WriteReplacing(const std::string& path, std::span<const std::uint8_t> bytes) override;
  void OverwriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) override;
};

class Win32Dialogs : public backend::Dialogs {
 public:
  std::optional<std::string> AskForSaveFile(const backend::SaveFileRequest& request) override;
};

class Win32MessageBoxes : public backend::MessageBoxes {
 public:
  void Show(const std::string& text) override;
};

class Win32UrlOpener : public backend::UrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace framework::win32
