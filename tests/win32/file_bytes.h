/*
 * Whole-file binary reading and writing for the Windows tests.
 */
#pragma once

#include <filesystem>
#include <vector>

namespace win32_tests {

std::vector<unsigned char> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

}  // namespace win32_tests
