/*
 * Hands GotoURL's address to the replaceable Services().openUrl function.
 */
#include "framework/runtime/system.h"

#include "framework/dialogs/dialog_services.h"

namespace framework::System {

void GotoURL(const std::string& url) { Services().openUrl(url); }

}  // namespace framework::System
