/*
 * Reads a path opened by OpenRegularFile through the ByteSource interface; Read gives 0 both at
 * the end and on an error.
 */
#include <QFile>
#include <memory>

#include "framework/qt/regular_file.h"
#include "framework/qt/services.h"

namespace framework::qt {
namespace {

class ReadableFile : public ByteSource {
 public:
  std::size_t Read(std::span<std::uint8_t> into) override {
    const qint64 count = file.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(into.size()));
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }
  bool Skip(std::uint64_t count) override {
    const qint64 left = file.size() - file.pos();
    // Refuses to go past the end and does not move: at position 90 of 100 bytes, skipping 20
    // returns false.
    return count <= static_cast<std::uint64_t>(left) && file.seek(file.pos() + static_cast<qint64>(count));
  }

  QFile file;
};

}  // namespace

std::unique_ptr<ByteSource> FileServices::OpenToRead(const std::string& path) {
  auto readable = std::make_unique<ReadableFile>();
  if (!OpenRegularFile(readable->file, QString::fromStdString(path))) return nullptr;
  return readable;
}

}  // namespace framework::qt
