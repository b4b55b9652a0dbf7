/*
 * Passes GotoURL's address to Services().openUrl, which tests can replace.
 */
#include "framework/system.h"

#include "framework/dialog_services.h"

namespace framework::System {

void GotoURL(const std::string& url) { Services().openUrl(url); }

}  // namespace framework::System
