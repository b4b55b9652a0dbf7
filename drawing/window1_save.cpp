// Saving the drawing as a PNG file.

#include "app/file_type_group1.h"
#include "drawing/window1.h"
#include "framework/object/cast.h"
#include "framework/object/exceptions.h"
#include "framework/dialogs/folder_item_dialog.h"
#include "framework/dialogs/message_box.h"
#include "framework/files/special_folder.h"

// Opens a save dialog on the desktop with a suggested name and a PNG filter. A cancelled dialog or
// a missing buffer returns without saving. An IOException from Save is shown in a message box;
// other exceptions pass on.
void Window1::SaveBufferAsPNG() {
  auto dialog = std::make_shared<framework::SaveFileDialog>();
  dialog->SetInitialFolder(framework::SpecialFolder::Desktop());
  dialog->SetSuggestedFileName("Tessaly Prismelle.png");
  dialog->SetFilter(framework::NotNil(FileTypeGroup1::Png(), "PNG file type")->Operator_Convert());

  const auto file = dialog->ShowModal();
  if (!file || !buffer) return;
  try {
    buffer->Save(file, framework::Picture::SaveFormat::PNG);
  } catch (const framework::IOException& failure) {
    framework::MessageBox("Could not save file: " + failure.Message());
  }
}
