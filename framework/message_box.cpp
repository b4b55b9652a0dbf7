/*
 * Shows the text through the dialog services' message function.
 */
#include "framework/message_box.h"

#include "framework/dialog_services.h"

namespace framework {

void MessageBox(const std::string& text) { Services().showMessage(text); }

}  // namespace framework
