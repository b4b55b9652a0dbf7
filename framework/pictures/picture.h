#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/object/class_table.h"

namespace framework {

class Graphics;
class FolderItem;

// An off-screen bitmap with per-pixel transparency, 1 to 32767 pixels per
// side. The picture owns its pixels: 32-bit premultiplied ARGB, 0xAARRGGBB
// in one uint32_t each, rows top-down and contiguous (the stride is the
// width).
class Picture : public Object {
 public:
  // A new, fully transparent picture; other sizes raise OutOfBoundsException,
  // and so does a size there is not enough memory for.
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

  std::int64_t Width() const { return width_; }
  std::int64_t Height() const { return height_; }
  // The picture's drawing context; the same one on every call.
  Ref<framework::Graphics> Graphics();

  // The file formats Save writes; the quality that leaves it to the encoder.
  enum class SaveFormat { PNG };
  static constexpr std::int64_t QualityDefault = -1;
  // Writes the picture to the file, replacing it only once the whole file is
  // written: a failure raises IOException saying what went wrong and leaves
  // an existing file as it was and no partial file behind.
  void Save(const Ref<FolderItem>& file, SaveFormat format, std::int64_t quality = QualityDefault) const;

  // The pixels, with every line drawn on the picture so far.
  const std::uint32_t* Pixels() const;
  std::uint32_t* Pixels();
  std::uint32_t Pixel(std::int64_t x, std::int64_t y) const { return Pixels()[y * width_ + x]; }

 private:
  struct FreePixels {
    void operator()(std::uint32_t* pixels) const { std::free(pixels); }
  };

  std::int64_t width_, height_;
  std::unique_ptr<std::uint32_t[], FreePixels> pixels_;
  Ref<framework::Graphics> graphics_;  // made on first use, drawing into the pixels
};

// The parts of a premultiplied pixel.
constexpr int AlphaOf(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }
constexpr int RedOf(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
constexpr int GreenOf(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
constexpr int BlueOf(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }

}  // namespace framework
