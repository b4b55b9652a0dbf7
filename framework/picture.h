#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/class_table.h"

namespace framework {

class Graphics;
class FolderItem;

// An off-screen bitmap with per-pixel transparency, 1 to 32767 pixels per side.
class Picture : public Object {
 public:
  // A new, fully transparent picture; other sizes raise OutOfBoundsException.
  Picture(std::int64_t width, std::int64_t height);
  ~Picture() override;
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  static constexpr std::int64_t kMaximumSide = 32767;

  // Loads a picture file that ships with the application, found by its name
  // in the folder of the executable; the first of the names that loads wins.
  // A missing, unreadable, corrupt or oversized file gives nil: the file's
  // header is checked before anything is decoded, so a huge picture cannot
  // exhaust memory.
  static Ref<Picture> OpenFilesFromApp(const std::vector<std::string>& fileNames);
  // The most pixels a loaded file may have (16 megapixels, 64 MiB decoded).
  static constexpr std::int64_t kMaximumLoadedPixels = 4096LL * 4096;

  std::int64_t Width() const;
  std::int64_t Height() const;
  // The picture's drawing context; the same one on every call.
  Ref<framework::Graphics> Graphics();

  // The file formats Save writes; the quality that leaves it to the encoder.
  enum class SaveFormat { PNG };
  static constexpr std::int64_t QualityDefault = -1;
  // Writes the picture to the file, replacing it only once the whole file is
  // written: a failure raises IOException saying what went wrong and leaves
  // an existing file as it was and no partial file behind.
  void Save(const Ref<FolderItem>& file, SaveFormat format, std::int64_t quality = QualityDefault) const;

  struct Impl;
  // The picture's pixels, with every line drawn on it so far.
  Impl& Internals() const;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace framework
