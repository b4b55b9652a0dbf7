#pragma once

#include <string>
#include <vector>

#include "framework/backend/dialogs.h"
#include "framework/object/class_table.h"

namespace framework {

// A kind of file the program reads or writes. Converting it to its filter
// text registers it with the framework; changing a property withdraws the
// registration so that the next conversion registers the new values.
class FileType : public Object {
 public:
  ~FileType() override;
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  const std::string& Name() const { return name_; }
  const std::string& Extensions() const { return extensions_; }
  const std::string& MacType() const { return macType_; }
  const std::string& MacCreator() const { return macCreator_; }
  const std::string& MIMEType() const { return mimeType_; }
  bool Imported() const { return imported_; }
  const std::string& ConformsTo() const { return conformsTo_; }
  const std::string& UTI() const { return uti_; }

  void SetName(const std::string& value) { Change(name_, value); }
  void SetExtensions(const std::string& value) { Change(extensions_, value); }
  void SetMacType(const std::string& value) { Change(macType_, value); }
  void SetMacCreator(const std::string& value) { Change(macCreator_, value); }
  void SetMIMEType(const std::string& value) { Change(mimeType_, value); }
  void SetImported(bool value);
  void SetConformsTo(const std::string& value) { Change(conformsTo_, value); }
  void SetUTI(const std::string& value) { Change(uti_, value); }

  // The filter text: the type's name. Registers the type on first use.
  std::string Operator_Convert();
  bool IsRegistered() const { return registered_; }

 private:
  void Change(std::string& field, const std::string& value);
  void Withdraw();

  std::string name_, extensions_, macType_, macCreator_, mimeType_, conformsTo_, uti_;
  bool imported_ = false;
  bool registered_ = false;
};

// What the framework's registry holds of a registered file type.
struct RegisteredFileType {
  std::string name, macCreator, macType, extensions, uti;
};

// Registered types, by name; how often a type was registered (for the save
// dialog's filter and for checks).
const RegisteredFileType* FindRegisteredFileType(const std::string& name);
int FileTypeRegistrationCount(const std::string& name);

// A filter text names registered types separated by ";". The dialog's type
// list for it; the same as one text, "image/png (*.png)", entries separated
// by ";;".
std::vector<backend::FileFilter> DialogFiltersFor(const std::string& filterText);
std::string DialogFilterFor(const std::string& filterText);
// The extension of the first registered type the filter text names,
// without its point ("png"): what a save dialog adds to a bare name.
std::string DefaultSuffixFor(const std::string& filterText);

}  // namespace framework
