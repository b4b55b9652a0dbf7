/*
 * Keeps a process-wide registry of file types by name and builds a dialog's filter text from it. A
 * FileType enters the registry when converted to its filter text and leaves it on any property
 * change or on destruction, so the registry holds its values as of the last conversion.
 * Registration counts are kept apart and no shown code lowers them.
 */
#include "framework/file_type.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace framework {
namespace {

struct Registry {
  std::map<std::string, RegisteredFileType> types;
  std::map<std::string, int> registrations;
};

// Lives to the very end of the process: file types held in the program's
// globals withdraw themselves while static objects are being destroyed.
Registry& FileTypes() {
  // Allocated once and never deleted, so no exit-time destructor can run before the last
  // withdrawal.
  static Registry* registry = new Registry;
  return *registry;
}

// ".png;.apng" -> "*.png *.apng"
std::string Patterns(const std::string& extensions) {
  std::istringstream in(extensions);
  std::string extension, patterns;
  while (std::getline(in, extension, ';')) {
    // Empty entries, as in ".png;;.apng", are skipped.
    if (extension.empty()) continue;
    if (!patterns.empty()) patterns += ' ';
    // ".png" takes "*" and "png" takes "*.", both giving "*.png".
    patterns += (extension.front() == '.' ? "*" : "*.") + extension;
  }
  return patterns;
}

}  // namespace

FileType::~FileType() { Withdraw(); }

void FileType::SetImported(bool value) {
  Withdraw();
  imported_ = value;
}

void FileType::Change(std::string& field, const std::string& value) {
  // Withdraw erases by the current name, so it must run before a new name is stored.
  Withdraw();
  field = value;
}

void FileType::Withdraw() {
  if (!registered_) return;
  FileTypes().types.erase(name_);
  registered_ = false;
}

std::string FileType::Operator_Convert() {
  if (!registered_) {
    // Assignment replaces any entry of the same name, whichever FileType wrote it.
    FileTypes().types[name_] = {name_, macCreator_, macType_, extensions_, uti_};
    // Counts each registration, re-registration after a change included.
    ++FileTypes().registrations[name_];
    registered_ = true;
  }
  return name_;
}

const RegisteredFileType* FindRegisteredFileType(const std::string& name) {
  auto it = FileTypes().types.find(name);
  // The pointer stays valid until a withdrawal erases that name.
  return it == FileTypes().types.end() ? nullptr : &it->second;
}

int FileTypeRegistrationCount(const std::string& name) {
  auto it = FileTypes().registrations.find(name);
  return it == FileTypes().registrations.end() ? 0 : it->second;
}

std::string DialogFilterFor(const std::string& filterText) {
  std::istringstream in(filterText);
  std::string name, filter;
  while (std::getline(in, name, ';')) {
    const RegisteredFileType* type = FindRegisteredFileType(name);
    // Names not registered are skipped: for "A;B" with only A registered under ".png;.apng" the
    // result is "A (*.png *.apng)".
    if (!type) continue;
    if (!filter.empty()) filter += ";;";
    filter += type->name + " (" + Patterns(type->extensions) + ")";
  }
  return filter;
}

namespace {
// The factory makes a FileType with empty properties that is not yet registered.
ClassTableSlot fileTypeClass([] {
  return ClassTableBuilder("FileType", nullptr)
      .Factory([] { return Ref<Object>(std::make_shared<FileType>()); })
      .Build();
});
}  // namespace

const ClassTable& FileType::Lookup() { return fileTypeClass.Get(); }

}  // namespace framework
