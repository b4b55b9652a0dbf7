/*
 * Writes test input files: raw bytes, or a PNG drawn with the framework's own picture and graphics
 * calls and saved by its own PNG writer, so the file is one the program itself could have written.
 */
#include "tests/support/files.h"

#include <fstream>
#include <stdexcept>

#include "framework/values/color.h"
#include "framework/files/folder_item.h"
#include "framework/pictures/graphics.h"
#include "framework/pictures/picture.h"
#include "framework/object/utf8_path.h"

namespace test_support {

void WriteBytes(const std::string& path, std::string_view bytes) {
  // PathFromUtf8 converts the UTF-8 string, so names beyond ASCII open the intended file.
  std::ofstream file(framework::PathFromUtf8(path), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The check comes after the write, so a file that could not be opened also throws.
  if (!file) throw std::runtime_error("cannot write " + path);
}

void WriteHalvedPng(const std::string& path, int width, int height, std::uint32_t firstRgb, std::uint32_t restRgb) {
  auto picture = std::make_shared<framework::Picture>(width, height);
  auto g = picture->Graphics();
  // The mask drops any top byte, so only 0xRRGGBB reaches the colour.
  g->SetDrawingColor(framework::Color{restRgb & 0xFFFFFF});
  g->FillRectangle(0, 0, width, height);
  g->SetDrawingColor(framework::Color{firstRgb & 0xFFFFFF});
  // The halves use integer division: width 5 gives the first colour to 2 columns and the rest to
  // 3; a square picture is split into left and right.
  if (width >= height)
    g->FillRectangle(0, 0, width / 2, height);
  else
    g->FillRectangle(0, 0, width, height / 2);
  picture->Save(std::make_shared<framework::FolderItem>(path), framework::Picture::SaveFormat::PNG);
}

void WritePng(const std::string& path, int width, int height, std::uint32_t rgb) {
  // Passing the same colour twice makes both halves match.
  WriteHalvedPng(path, width, height, rgb, rgb);
}

}  // namespace test_support
