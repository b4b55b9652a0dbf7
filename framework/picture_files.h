#pragma once

#include <string>

#include "framework/object.h"

namespace framework {

class Picture;

// The picture in a PNG file within the limits of a loaded picture, read and
// checked by the core and decoded by the backend; nil for a file that is
// missing, not a regular file, not such a PNG or refused by the decoder.
Ref<Picture> LoadPictureFile(const std::string& path);

// The folder that holds the picture files shipped with the application: the
// executable's own folder, unless tests named another.
std::string ApplicationResourceFolder();
void SetApplicationResourceFolder(const std::string& folder);

}  // namespace framework
