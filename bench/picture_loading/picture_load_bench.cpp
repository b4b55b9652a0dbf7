// What opening a donate picture costs, each kind of file beside its plain
// twin (the same picture without what surrounds it), measured side by side
// in one run. Every load runs in a process of its own, so that each peak of
// memory is that load's own; each figure is the median of several runs.
//
//   picture-load-bench [runs]
//
// Internally the program runs itself as `--write FOLDER` (the files, made
// in a process of their own so that this one stays small: a child's peak
// starts from its parent's), `--load FILE` (the framework's
// reading and the backend's decoding, as the About window loads its picture)
// and as `--decode FILE` (the backend's decoder alone on the file's bytes).

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench/picture_loading/measure_child.h"
#include "framework/backend/toolkit.h"
#include "framework/pictures/picture.h"
#include "framework/pictures/picture_files.h"
#include "framework/pictures/png/png_to_decode.h"
#include "tests/support/deep_png.h"
#include "tests/support/png_builder.h"

namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using picture_bench::Cost;

int Load(const std::string& path) { return framework::LoadPictureFile(path) ? 0 : 1; }

// The file read whole into memory in one read, then decoded as it is.
int DecodeAlone(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<std::uint8_t, 29> start{};
  in.read(reinterpret_cast<char*>(start.data()), start.size());
  const auto header = framework::ReadPngHeader(std::span(start).subspan(16, 13),
                                               {framework::Picture::kMaximumSide, framework::Picture::kMaximumLoadedPixels});
  if (!header) return 1;
  framework::PngBytes bytes(static_cast<std::size_t>(fs::file_size(path)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return framework::backend::PictureServices().DecodePNG({*header, std::move(bytes)}) ? 0 : 1;
}

int WithPeakReported(int status) {
  picture_bench::ReportOwnPeak();
  return status;
}

void Write(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends `count` copies of the pattern, a megabyte at a time.
void Append(const fs::path& path, const Bytes& pattern, std::uint64_t count) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  Bytes block;
  const std::uint64_t perBlock = std::max<std::uint64_t>(1, (1 << 20) / pattern.size());
  for (std::uint64_t i = 0; i < perBlock; ++i) block.insert(block.end(), pattern.begin(), pattern.end());
  for (std::uint64_t done = 0; done < count;) {
    const std::uint64_t now = std::min(perBlock, count - done);
    out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(now * pattern.size()));
    done += now;
  }
}

Bytes Noise(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(count);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

// An all-zero 4096 × 4096 picture of 16 bits a channel (RGBA) as zlib
// compresses it, with `runOn` zero bytes past its rows.
Bytes ZeroDeepPicture(std::uint64_t runOn) {
  constexpr std::uint32_t kSide = 4096;
  const std::uint64_t total = std::uint64_t{kSide} * (1 + kSide * 8) + runOn;
  const Bytes zeros(1 << 20, 0);
  z_stream stream{};
  deflateInit(&stream, 6);
  Bytes compressed(1 << 20), out;
  for (std::uint64_t done = 0;;) {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(zeros.size(), total - done));
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(count);
    done += count;
    const int flush = done == total ? Z_FINISH : Z_NO_FLUSH;
    int result = Z_OK;
    do {
      stream.next_out = compressed.data();
      stream.avail_out = static_cast<uInt>(compressed.size());
      result = deflate(&stream, flush);
      out.insert(out.end(), compressed.begin(), compressed.end() - stream.avail_out);
    } while (stream.avail_out == 0);
    if (result == Z_STREAM_END) break;
  }
  deflateEnd(&stream);
  Bytes file = test_support::PngStart(kSide, kSide, 16, 6);
  test_support::PutChunk(file, "IDAT", out);
  test_support::PutChunk(file, "IEND", {});
  return file;
}

// A picture of noise, as a photo compresses: every row unfiltered.
Bytes NoisePicture(std::uint32_t side) {
  Bytes rows;
  const Bytes noise = Noise(static_cast<std::size_t>(side) * 4 * side, 5);
  for (std::uint32_t y = 0; y < side; ++y) {
    rows.push_back(0);
    rows.insert(rows.end(), noise.begin() + static_cast<std::ptrdiff_t>(y) * side * 4,
                noise.begin() + static_cast<std::ptrdiff_t>(y + 1) * side * 4);
  }
  Bytes file = test_support::PngStart(side, side, 8, 6);
  test_support::PutChunk(file, "IDAT", test_support::ZlibStream(rows, 1));
  test_support::PutChunk(file, "IEND", {});
  return file;
}

struct Pair {
  const char* name;
  std::string mode, twinMode;  // how the file and its twin are opened
  fs::path file, twin;
};

std::vector<Pair> Pairs(const fs::path& folder) {
  const auto at = [&](const char* name) { return folder / name; };
  return {
      {"all-zero 4096x4096 16-bit RGBA, run on by 1 byte", "--load", "--load", at("deep-run-on.png"), at("deep.png")},
      {"64x64 RGBA, 23.8 million chunks after its end", "--load", "--load", at("chunks-after-end.png"),
       at("small.png")},
      {"30000x30000 header, 260 MiB of noise", "--load", "--load", at("huge-header-noise.png"), at("huge-header.png")},
      {"64x64 RGBA, run on by 1 GiB", "--load", "--load", at("run-on.png"), at("small.png")},
      {"4096x4096 RGBA noise: reading and decoding / decoding alone", "--load", "--decode", at("noise.png"),
       at("noise.png")},
  };
}

int WriteFiles(const fs::path& folder) {
  const auto at = [&](const char* name) { return folder / name; };
  Write(at("deep-run-on.png"), ZeroDeepPicture(1));
  Write(at("deep.png"), ZeroDeepPicture(0));

  const Bytes small = test_support::RunOnPng(64, 64, 0x20C040, 0);
  Write(at("small.png"), small);
  Write(at("chunks-after-end.png"), small);
  Bytes emptyChunk;
  test_support::PutChunk(emptyChunk, "prIv", {});
  Append(at("chunks-after-end.png"), emptyChunk, 23'800'000);

  Bytes header = test_support::PngStart(30000, 30000, 8, 6);
  Write(at("huge-header.png"), header);
  Write(at("huge-header-noise.png"), header);
  Append(at("huge-header-noise.png"), Noise(1 << 20, 9), 260);

  Write(at("run-on.png"), test_support::RunOnPng(64, 64, 0x20C040, 1ull << 30));

  Write(at("noise.png"), NoisePicture(4096));
  return 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Measure(const std::string& self, const Pair& pair, int runs) {
  std::vector<double> time, twinTime, memory, twinMemory;
  for (int run = 0; run < runs; ++run) {
    const Cost cost = picture_bench::MeasureChild(self, {pair.mode, pair.file.string()});
    const Cost twin = picture_bench::MeasureChild(self, {pair.twinMode, pair.twin.string()});
    time.push_back(cost.seconds), memory.push_back(cost.peakMebibytes);
    twinTime.push_back(twin.seconds), twinMemory.push_back(twin.peakMebibytes);
  }
  std::printf("%-62s %8.3f s %8.3f s %6.2f   %8.1f MiB %8.1f MiB %6.2f\n", pair.name, Median(time), Median(twinTime),
              Median(time) / Median(twinTime), Median(memory), Median(twinMemory),
              Median(memory) / Median(twinMemory));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--load") == 0) return WithPeakReported(Load(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--decode") == 0) return WithPeakReported(DecodeAlone(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) return WriteFiles(argv[2]);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path folder = fs::temp_directory_path() / "prismelle-picture-bench";
  fs::create_directories(folder);
  std::printf("Writing the files into %s ...\n", folder.string().c_str());
  const std::string self = fs::absolute(argv[0]).string();
  if (!picture_bench::MeasureChild(self, {"--write", folder.string()}).succeeded) return 1;
  const std::vector<Pair> pairs = Pairs(folder);
  std::printf("%-62s %10s %10s %6s   %12s %12s %6s\n", "file (median of runs)", "time", "twin", "ratio", "peak memory",
              "twin", "ratio");
  for (const Pair& pair : pairs) Measure(self, pair, runs);
  fs::remove_all(folder);
  return 0;
}
