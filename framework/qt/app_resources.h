#pragma once

#include <QString>

namespace framework::qt {

// The folder that holds the picture files shipped with the application: the
// executable's own folder, unless tests named another.
QString ApplicationResourceFolder();
void SetApplicationResourceFolder(const QString& folder);

}  // namespace framework::qt
