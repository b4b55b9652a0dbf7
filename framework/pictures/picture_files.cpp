#include "framework/pictures/picture_files.h"

#include <filesystem>
#include <system_error>

#include "framework/backend/toolkit.h"
#include "framework/object/exceptions.h"
#include "framework/files/folder_item.h"
#include "framework/pictures/picture.h"
#include "framework/object/utf8_path.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

backend::Pictures& Codec() { return backend::PictureServices(); }

// A name that could reach outside the folder is never looked up.
bool StaysInFolder(const std::string& name) {
  const fs::path path = PathFromUtf8(name);
  return !path.is_absolute() && !path.has_root_name() && name.find("..") == std::string::npos;
}

// A named pipe or a device would hold the program in its open until someone
// wrote to it; a folder holds no picture.
bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) { throw IOException(path + ": " + reason); }

// Only a regular file may be replaced: never a folder, a device or a pipe.
void CheckTarget(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(PathFromUtf8(path), error);
  if (!fs::exists(status)) return;
  if (fs::is_directory(status)) Fail(path, "this is a folder, not a file");
  if (!fs::is_regular_file(status)) Fail(path, "this is not a regular file");
}

}  // namespace

std::string ExecutableFolder() {
  return Utf8FromPath(PathFromUtf8(backend::FileServices().ExecutablePath()).parent_path());
}

Ref<Picture> Picture::OpenFilesFromApp(const std::vector<std::string>& fileNames) {
  const fs::path folder = PathFromUtf8(ApplicationResourceFolder());
  for (const std::string& name : fileNames) {
    if (!StaysInFolder(name)) continue;
    const fs::path file = folder / PathFromUtf8(name);
    if (!IsRegularFile(file)) continue;
    if (auto picture = LoadPictureFile(Utf8FromPath(file))) return picture;
  }
  return nullptr;
}

void Picture::Save(const Ref<FolderItem>& file, SaveFormat format, std::int64_t quality) const {
  if (!file) throw NilObjectException("Picture.Save was given no file");
  if (format != SaveFormat::PNG) throw UnsupportedOperationException("Picture.Save writes PNG files only");
  if (quality != QualityDefault && (quality < 0 || quality > 100))
    throw InvalidArgumentException("Picture.Save quality " + std::to_string(quality) + " is outside 0 to 100");
  const std::string& path = file->NativePath();
  CheckTarget(path);
  // The whole file is made in memory before anything on disk changes.
  std::vector<std::uint8_t> bytes;
  try {
    bytes = Codec().EncodePNG(*this, static_cast<int>(quality));
  } catch (const IOException& failure) {
    Fail(path, failure.Message());
  }
  backend::Files& files = backend::FileServices();
  try {
    files.WriteReplacing(path, bytes);
  } catch (const backend::FolderTakesNoNewFilesException&) {
    // Without a new file beside it, a file the user may write is written
    // over where it stands.
    if (!IsRegularFile(PathFromUtf8(path))) throw;
    files.OverwriteInPlace(path, bytes);
  }
}

}  // namespace framework
