/*
 * Answers the application resource folder with the executable's own folder.
 */
#include "framework/pictures/picture_files.h"

namespace framework {

std::string ApplicationResourceFolder() { return ExecutableFolder(); }

}  // namespace framework
