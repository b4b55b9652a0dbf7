#pragma once

#include <cstdint>
#include <vector>

namespace framework {

// The longest picture file a backend reads at all for a picture of at most
// maximumPixels pixels: twice what its rows take uncompressed at 16 bits
// a channel, and room for the chunks around them.
std::uint64_t LongestPictureFile(std::int64_t maximumPixels);
// What a backend's decoder is given of a picture file it has read: the file
// itself, or a PNG whose image data runs on past its last row rebuilt to end
// there, so that no decoder works longer than the picture's size needs.
std::vector<std::uint8_t> PictureBytesToDecode(std::vector<std::uint8_t> file, std::int64_t maximumSide,
                                               std::int64_t maximumPixels);
// How many bytes the last decoded picture file came to; tests read it.
std::uint64_t LastPictureBytesDecoded();

}  // namespace framework
