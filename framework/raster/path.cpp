/*
 * Holds the process-wide choice of kernel path. On first use an atomic is set to the fastest path
 * Supported accepts. UsePath switches it only to a supported path, and ActiveCover maps it to the
 * matching kernel function.
 */
#include <atomic>

#include "framework/raster/kernel_table.h"

namespace framework::raster {
namespace {

Path Fastest() {
  if (Supported(Path::AVX2)) return Path::AVX2;
  if (Supported(Path::SSE2)) return Path::SSE2;
  return Path::Scalar;
}

std::atomic<Path>& Active() {
  // A function-local static, initialised once even when threads race to the first call.
  static std::atomic<Path> active{Fastest()};
  return active;
}

}  // namespace

bool Supported(Path path) {
  switch (path) {
    case Path::Scalar:
      return true;
#ifdef PRISMELLE_RASTER_X86
    case Path::SSE2:
      return true;
    case Path::AVX2:
      // The AVX2 kernel is compiled with fused multiply-add allowed as well.
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#endif
    default:
      return false;
  }
}

Path ActivePath() { return Active().load(std::memory_order_relaxed); }

bool UsePath(Path path) {
  if (!Supported(path)) return false;
  Active().store(path, std::memory_order_relaxed);
  return true;
}

const char* NameOf(Path path) {
  switch (path) {
    case Path::SSE2:
      return "sse2";
    case Path::AVX2:
      return "avx2";
    default:
      return "scalar";
  }
}

CoverFunction ActiveCover() {
  switch (ActivePath()) {
#ifdef PRISMELLE_RASTER_X86
    case Path::SSE2:
      return CoverSSE2;
    case Path::AVX2:
      return CoverAVX2;
#endif
    default:
      return CoverScalar;
  }
}

}  // namespace framework::raster
