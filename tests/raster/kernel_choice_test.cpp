// The program has no configuration: the kernel it draws with is the fastest
// the processor runs, whatever the environment holds.

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/raster/raster.h"

namespace {

using framework::raster::Path;

Path FastestSupported() {
  for (Path path : {Path::AVX2, Path::SSE2})
    if (framework::raster::Supported(path)) return path;
  return Path::Scalar;
}

void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}

// Each case runs in a process of its own, so this is the first look at the
// kernel in use.
TEST(KernelChoice, AnEnvironmentVariableNamingASlowerKernelIsNotRead) {
  if (FastestSupported() == Path::Scalar) GTEST_SKIP() << "this processor runs the plain kernel only";
  SetEnvironment("PRISMELLE_RASTER", framework::raster::NameOf(Path::Scalar));
  EXPECT_STREQ(framework::raster::NameOf(framework::raster::ActivePath()),
               framework::raster::NameOf(FastestSupported()));
}

}  // namespace
