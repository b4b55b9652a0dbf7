/*
 * Parses a PE32+ executable's headers, section table, import directory and resource directory into
 * a PeImage. ReadPeImage goes from the DOS header to the PE signature, the COFF header, the
 * optional header and its data directories, and then the section table. From the sections it
 * builds an ImageView, which turns relative virtual addresses into file offsets. ReadImports and
 * ReadResources then follow the directory addresses through that view. Resources form a
 * three-level tree of type, name and language whose leaves point at data entries. Every ByteReader
 * is given an explicit end, and anything the code cannot follow throws std::runtime_error.
 */
#include "pe_reader.h"

#include <algorithm>

namespace resources_test {
namespace {

constexpr std::uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
// The DOS header stores the file offset of the PE signature at this offset.
constexpr std::size_t kDosHeaderPeOffset = 0x3c;
// Offsets in a PE32+ optional header.
constexpr std::size_t kSubsystemOffset = 68;
// NumberOfRvaAndSizes in a PE32+ optional header; the (address, size) pairs of the data
// directories follow it, 8 bytes each.
constexpr std::size_t kDirectoryCountOffset = 108;
// Indices into the data directory array read by ReadPeImage.
constexpr std::uint32_t kImportDirectory = 1;
constexpr std::uint32_t kResourceDirectory = 2;
// In a resource directory entry, this bit marks a named id in the first word and a subdirectory in
// the second word.
constexpr std::uint32_t kHighBit = 0x80000000u;
// In a PE32+ import lookup entry, the top bit marks an import by ordinal, which has no name to
// read.
constexpr std::uint64_t kImportByOrdinal = 0x8000000000000000ull;

// virtualSize and rawSize may differ either way; only the smaller of the two is backed by file
// bytes (see At).
struct Section {
  std::uint32_t virtualAddress;
  std::uint32_t virtualSize;
  std::uint32_t rawSize;
  std::uint32_t rawOffset;
};

struct DataDirectory {
  std::uint32_t address;
  std::uint32_t size;
};

// The file's bytes as the loader maps them: addresses relative to the image base.
class ImageView {
 public:
  // file_ is kept by reference, so the Bytes must outlive the view; ReadPeImage only uses the view
  // while its file argument lives.
  ImageView(const Bytes& file, std::vector<Section> sections) : file_(file), sections_(std::move(sections)) {}

  // A reader from the given address to the end of its section's stored bytes.
  ByteReader At(std::uint32_t address) const {
    for (const Section& section : sections_) {
      // Example: virtualAddress 0x1000, virtualSize 0x300, rawSize 0x400, rawOffset 0x600 gives
      // stored 0x300, so 0x1100 maps to file offset 0x700 with end 0x900, while 0x1350 matches no
      // section.
      const std::uint32_t stored = std::min(section.rawSize, section.virtualSize);
      // The subtraction runs only after the >= test, so it cannot wrap around.
      if (address >= section.virtualAddress && address - section.virtualAddress < stored) {
        const std::size_t start = section.rawOffset + (address - section.virtualAddress);
        // The end is the section's stored end, so a read cannot run on into the next section's
        // bytes.
        return ByteReader(file_, start, section.rawOffset + std::size_t{stored});
      }
    }
    throw std::runtime_error("address " + std::to_string(address) + " lies outside every section");
  }

  std::string Text(std::uint32_t address) const {
    ByteReader in = At(address);
    std::string text;
    // Reads bytes up to a zero byte; the reader is bounded by the end of the section's stored
    // bytes.
    for (char c; (c = static_cast<char>(in.U8())) != 0;) text += c;
    return text;
  }

 private:
  const Bytes& file_;
  std::vector<Section> sections_;
};

std::vector<std::string> ImportedNames(const ImageView& image, std::uint32_t lookupTable) {
  std::vector<std::string> names;
  ByteReader in = image.At(lookupTable);
  for (;;) {
    // One 64-bit lookup entry, built from two 32-bit reads.
    const std::uint64_t entry = in.U32() | std::uint64_t{in.U32()} << 32;
    // An all-zero entry ends the table.
    if (entry == 0) return names;
    if (entry & kImportByOrdinal) continue;
    // The low 32 bits are the address of a hint/name entry: a 2-byte hint, then the name. Example:
    // entry 0x5010 reads the name at 0x5012.
    names.push_back(image.Text(static_cast<std::uint32_t>(entry) + 2));  // past the hint
  }
}

std::map<std::string, std::vector<std::string>> ReadImports(const ImageView& image, DataDirectory directory) {
  std::map<std::string, std::vector<std::string>> imports;
  // An address of zero means the image imports nothing, so the map stays empty.
  if (directory.address == 0) return imports;
  ByteReader in = image.At(directory.address);
  for (;;) {
    const std::uint32_t lookupTable = in.U32();
    in.U32();  // time stamp
    in.U32();  // forwarder chain
    const std::uint32_t name = in.U32();
    const std::uint32_t addressTable = in.U32();
    // Each descriptor is five 32-bit fields, and a zero name address marks the terminating
    // descriptor.
    if (name == 0) return imports;
    // The lookup table is preferred, and the address table is used when it is zero; a DLL named
    // twice keeps only the later list.
    imports[image.Text(name)] = ImportedNames(image, lookupTable ? lookupTable : addressTable);
  }
}

struct DirectoryEntry {
  std::uint16_t id;
  // Relative to the resource root, not an image address; the high bit is already cleared.
  std::uint32_t offset;
  bool isDirectory;
};

// The entries of one level of the resource tree, which starts at `root`.
std::vector<DirectoryEntry> ReadDirectory(const ImageView& image, std::uint32_t root, std::uint32_t offset) {
  ByteReader in = image.At(root + offset);
  // The 16-byte directory header ends with the two entry counts.
  in.Take(12);  // characteristics, time stamp, version
  const std::uint16_t named = in.U16();
  const std::uint16_t numbered = in.U16();
  // Named entries are counted separately and only numeric ones are supported, so any named entry
  // rejects the whole tree.
  if (named != 0) throw std::runtime_error("named resource or type");
  std::vector<DirectoryEntry> entries;
  for (std::uint16_t i = 0; i < numbered; ++i) {
    const std::uint32_t id = in.U32();
    const std::uint32_t target = in.U32();
    if (id & kHighBit) throw std::runtime_error("named resource or type");
    // The id fits in 16 bits once the high bit is known to be clear.
    entries.push_back({static_cast<std::uint16_t>(id), target & ~kHighBit, (target & kHighBit) != 0});
  }
  return entries;
}

std::vector<DirectoryEntry> Subdirectory(const ImageView& image, std::uint32_t root, const DirectoryEntry& entry) {
  if (!entry.isDirectory) throw std::runtime_error("resource data where a directory belongs");
  return ReadDirectory(image, root, entry.offset);
}

Bytes ReadResourceData(const ImageView& image, std::uint32_t root, const DirectoryEntry& entry) {
  if (entry.isDirectory) throw std::runtime_error("resource directory deeper than type, name and language");
  ByteReader dataEntry = image.At(root + entry.offset);
  // Unlike directory offsets, a data entry holds an image address, so the bytes are read through
  // At and not relative to root.
  const std::uint32_t address = dataEntry.U32();
  const std::uint32_t size = dataEntry.U32();
  // Take is bounded by the section, so a size reaching past the section's stored bytes fails.
  return image.At(address).Take(size);
}

// Resources come out in directory order, one per language leaf; exactly three levels are accepted.
std::vector<PeResource> ReadResources(const ImageView& image, DataDirectory directory) {
  std::vector<PeResource> resources;
  if (directory.address == 0) return resources;
  const std::uint32_t root = directory.address;
  // Level one holds the types, level two the names under each type, and level three the languages
  // whose entries point at data.
  for (const DirectoryEntry& type : ReadDirectory(image, root, 0)) {
    for (const DirectoryEntry& name : Subdirectory(image, root, type)) {
      for (const DirectoryEntry& language : Subdirectory(image, root, name)) {
        resources.push_back({type.id, name.id, language.id, ReadResourceData(image, root, language)});
      }
    }
  }
  return resources;
}

}  // namespace

PeImage ReadPeImage(const Bytes& file) {
  ByteReader dos(file);
  // The DOS header's first two bytes.
  if (dos.U16() != 0x5a4d) throw std::runtime_error("no MZ signature");
  ByteReader header(file, kDosHeaderPeOffset, file.size());
  const std::uint32_t peOffset = header.U32();
  ByteReader pe(file, peOffset, file.size());
  // peOffset comes from the file itself, and the reader is bounded by file.size().
  if (pe.U32() != kPeSignature) throw std::runtime_error("no PE signature");

  PeImage image{};
  image.machine = pe.U16();
  const std::uint16_t sectionCount = pe.U16();
  // The time stamp and the symbol table pointer, 4 bytes each.
  pe.Take(8);  // time stamp, symbol table
  image.symbolCount = pe.U32();
  const std::uint16_t optionalHeaderSize = pe.U16();
  pe.U16();  // characteristics

  // The optional header starts right after the 20-byte COFF header, and its declared size bounds
  // every field read from it.
  const std::size_t optionalHeader = pe.Offset();
  const std::size_t optionalHeaderEnd = optionalHeader + optionalHeaderSize;
  image.optionalHeaderMagic = ByteReader(file, optionalHeader, optionalHeaderEnd).U16();
  // Only PE32+ is read further; other images return with only machine, magic and symbol count set,
  // and everything else zero or empty.
  if (image.optionalHeaderMagic != kPe32PlusMagic) return image;
  image.subsystem = ByteReader(file, optionalHeader + kSubsystemOffset, optionalHeaderEnd).U16();
  ByteReader optional(file, optionalHeader + kDirectoryCountOffset, optionalHeaderEnd);
  const std::uint32_t directoryCount = optional.U32();
  std::vector<DataDirectory> directories;
  // A braced initializer evaluates its elements left to right, so the address is read before the
  // size.
  for (std::uint32_t i = 0; i < directoryCount; ++i) directories.push_back({optional.U32(), optional.U32()});
  // Index 2 (resources) must exist, so at least three directories are needed.
  if (directories.size() <= kResourceDirectory) throw std::runtime_error("too few data directories");

  // The section table sits at the end of the optional header's declared size, not at a fixed
  // offset.
  ByteReader sectionTable(file, optionalHeaderEnd, file.size());
  std::vector<Section> sections;
  for (std::uint16_t i = 0; i < sectionCount; ++i) {
    const Bytes name = sectionTable.Take(8);
    // A name is cut at its first zero byte, or keeps all 8 bytes when it has none.
    image.sectionNames.emplace_back(name.begin(), std::find(name.begin(), name.end(), 0));
    Section section{};
    section.virtualSize = sectionTable.U32();
    section.virtualAddress = sectionTable.U32();
    section.rawSize = sectionTable.U32();
    section.rawOffset = sectionTable.U32();
    // Relocation and line-number pointers (4 + 4), their counts (2 + 2) and characteristics (4).
    sectionTable.Take(16);  // relocations, line numbers, characteristics
    // Widened to size_t so the sum of two 32-bit fields cannot wrap; this keeps every reader made
    // by At inside the file.
    if (std::size_t{section.rawOffset} + section.rawSize > file.size()) throw std::runtime_error("section past the end");
    sections.push_back(section);
  }

  const ImageView view(file, std::move(sections));
  image.imports = ReadImports(view, directories[kImportDirectory]);
  image.resources = ReadResources(view, directories[kResourceDirectory]);
  return image;
}

}  // namespace resources_test
