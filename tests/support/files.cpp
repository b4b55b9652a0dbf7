#include "tests/support/files.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

#include "framework/color.h"
#include "framework/folder_item.h"
#include "framework/graphics.h"
#include "framework/picture.h"
#include "framework/utf8_path.h"

namespace test_support {
namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = fs::temp_directory_path() / ("prismelle-test-" + std::to_string(random()));
    if (fs::create_directory(path_)) return;
  }
  throw std::runtime_error("no temporary folder could be made");
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::File(std::string_view name) const {
  return framework::Utf8FromPath(path_ / framework::PathFromUtf8(name));
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(framework::PathFromUtf8(path), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

void WriteHalvedPng(const std::string& path, int width, int height, std::uint32_t firstRgb, std::uint32_t restRgb) {
  auto picture = std::make_shared<framework::Picture>(width, height);
  auto g = picture->Graphics();
  g->SetDrawingColor(framework::Color{restRgb & 0xFFFFFF});
  g->FillRectangle(0, 0, width, height);
  g->SetDrawingColor(framework::Color{firstRgb & 0xFFFFFF});
  if (width >= height)
    g->FillRectangle(0, 0, width / 2, height);
  else
    g->FillRectangle(0, 0, width, height / 2);
  picture->Save(std::make_shared<framework::FolderItem>(path), framework::Picture::SaveFormat::PNG);
}

void WritePng(const std::string& path, int width, int height, std::uint32_t rgb) {
  WriteHalvedPng(path, width, height, rgb, rgb);
}

}  // namespace test_support
