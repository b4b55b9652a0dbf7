/*
 * Declares the Qt classes that stand behind the backend's abstract services, one class per
 * interface, each overriding its interface's members.
 */
#pragma once

// The Qt backend's services: pictures, files, dialogs, message boxes and
// web addresses.

#include "framework/backend/dialogs.h"
#include "framework/backend/files.h"
#include "framework/backend/pictures.h"

namespace framework::qt {

class PictureServices : public backend::Pictures {
 public:
  std::vector<std::uint8_t> EncodePNG(const Picture& picture, int quality) override;
  // Gives null when the PNG does not decode to the width and height the caller gives.
  Ref<Picture> DecodePNG(const PngToDecode& png) override;
  // libpng refuses a damaged chunk.
  bool ChecksChunkSums() const override { return true; }
};

class FileServices : public backend::Files {
 public:
  std::string DesktopFolder() override;
  std::string ExecutablePath() override;
  std::unique_ptr<ByteSource> OpenToRead(const std::string& path) override;
  void WriteReplacing(const std::string& path, std::span<const std::uint8_t> bytes) override;
  // Writes into the existing regular file itself, reserving room first, cutting a shorter result
  // and syncing before it returns.
  void OverwriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) override;
};

class DialogServices : public backend::Dialogs {
 public:
  std::optional<std::string> AskForSaveFile(const backend::SaveFileRequest& request) override;
};

class MessageBoxServices : public backend::MessageBoxes {
 public:
  void Show(const std::string& text) override;
};

class UrlServices : public backend::UrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace framework::qt
