#pragma once

#include <QFile>
#include <QString>

namespace framework::qt {

// Opens the file to read when it is a regular file, without ever waiting: a
// named pipe, a device or a folder is refused before it is opened, and also
// at the open itself should one take the file's place in between. False
// leaves the file closed.
bool OpenRegularFile(QFile& file, const QString& path);

}  // namespace framework::qt
