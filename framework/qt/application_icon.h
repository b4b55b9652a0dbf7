#pragma once

#include <QIcon>

namespace framework::qt {

// The application icon, read from the .ico file that lies next to the running executable
// and carries its base name ("Tessaly Prismelle.exe" -> "Tessaly Prismelle.ico").
// Returns an empty icon when the file is missing, unreadable or not a
// regular file.
QIcon LoadApplicationIcon();

}  // namespace framework::qt
