#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace framework {

// A PNG file whose compressed image data runs on past its last row, rebuilt
// so that the image data ends there: the chunks before the image data as
// they were, the rows' bytes, and the end. Decoders inflate a stream to its
// end, so a small picture whose stream inflates to gigabytes would hold the
// program for as long; this inflates no more than the picture's rows need
// (and one byte), whatever follows them. Nothing when the file needs no
// change: not a PNG, a picture beyond the limits (refused by its header
// before any decoding), image data that ends in time, or a stream broken or
// cut short before the last row (the decoder refuses that at once).
std::optional<std::vector<std::uint8_t>> PngEndingAtLastRow(std::span<const std::uint8_t> file,
                                                            std::int64_t maximumSide, std::int64_t maximumPixels);

}  // namespace framework
