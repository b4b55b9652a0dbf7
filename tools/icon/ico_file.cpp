/*
 * Assembles an .ico file from already encoded images: a 6-byte header, one 16-byte directory entry
 * per image giving its size, bit depth, byte count and file offset, then the image bytes in the
 * same order.
 */
#include "ico_file.h"

#include "../common/byte_writer.h"

namespace prismelle::tools {
namespace {

constexpr std::uint32_t kDirectoryHeaderBytes = 6;
constexpr std::uint32_t kDirectoryEntryBytes = 16;
constexpr std::uint16_t kIconResourceType = 1;

// A directory stores sizes in one byte; 256 is stored as 0.
std::uint8_t DirectorySize(int size) { return static_cast<std::uint8_t>(size == 256 ? 0 : size); }

void WriteDirectoryEntry(ByteWriter& out, const EncodedIconImage& image, std::uint32_t offset) {
  out.U8(DirectorySize(image.format.size));
  out.U8(DirectorySize(image.format.size));
  out.U8(0);  // colour count: 0 for 256 colours and for true colour
  out.U8(0);  // reserved
  out.U16(1);  // planes
  out.U16(static_cast<std::uint16_t>(image.format.bitsPerPixel));
  out.U32(static_cast<std::uint32_t>(image.bytes.size()));
  out.U32(offset);
}

}  // namespace

std::vector<std::uint8_t> BuildIcoFile(const std::vector<EncodedIconImage>& images) {
  ByteWriter out;
  out.U16(0);  // reserved
  out.U16(kIconResourceType);
  out.U16(static_cast<std::uint16_t>(images.size()));
  // The first image follows the whole directory: with 7 images it starts at 6 + 16 × 7 = 118. Each
  // later offset adds the previous image's length, so the second loop must append the images in
  // this same order.
  std::uint32_t offset =
      kDirectoryHeaderBytes + kDirectoryEntryBytes * static_cast<std::uint32_t>(images.size());
  for (const EncodedIconImage& image : images) {
    WriteDirectoryEntry(out, image, offset);
    offset += static_cast<std::uint32_t>(image.bytes.size());
  }
  for (const EncodedIconImage& image : images) out.Append(image.bytes);
  return out.Bytes();
}

}  // namespace prismelle::tools
