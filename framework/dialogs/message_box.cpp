/*
 * Goes through Services, so a test's replacement answers instead.
 */
#include "framework/dialogs/message_box.h"

#include "framework/dialogs/dialog_services.h"

namespace framework {

void MessageBox(const std::string& text) { Services().showMessage(text); }

}  // namespace framework
