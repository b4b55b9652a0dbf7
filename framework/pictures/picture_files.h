#pragma once

#include <string>

#include "framework/files/byte_source.h"
#include "framework/object/object.h"

namespace framework {

class Picture;

// The picture in a PNG file within the limits of a loaded picture, read and
// checked by the core and decoded by the backend; nil for a file that is
// missing, not a regular file, not such a PNG or refused by the decoder.
Ref<Picture> LoadPictureFile(const std::string& path);
Ref<Picture> LoadPicture(ByteSource& file);

// The folder that holds the picture files shipped with the application.
// The process defines it: the program as its executable's own folder
// (application_resource_folder.cpp, linked with its entry), a test program
// as the test at hand chooses.
std::string ApplicationResourceFolder();
// The running executable's folder.
std::string ExecutableFolder();

}  // namespace framework
