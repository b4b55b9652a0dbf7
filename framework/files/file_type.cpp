/*
 * Keeps a process-wide registry of file types by name and turns filter texts into what a save
 * dialog shows. A FileType enters the registry when converted to its filter text and leaves it on
 * any property change or on destruction, so entries hold the values of the last conversion.
 * TypesNamedIn resolves a filter text to registered entries in its order, and DialogFiltersFor,
 * DialogFilterFor and DefaultSuffixFor all build on it. Registration counts are kept apart and no
 * shown code lowers them.
 */
#include "framework/files/file_type.h"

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

// ".png;.apng" -> {"*.png", "*.apng"}
std::vector<std::string> Patterns(const std::string& extensions) {
  std::istringstream in(extensions);
  std::string extension;
  std::vector<std::string> patterns;
  while (std::getline(in, extension, ';'))
    if (!extension.empty()) patterns.push_back((extension.front() == '.' ? "*" : "*.") + extension);
  return patterns;
}

// The registered types a filter text names, in its order.
std::vector<const RegisteredFileType*> TypesNamedIn(const std::string& filterText) {
  std::istringstream in(filterText);
  std::string name;
  std::vector<const RegisteredFileType*> types;
  while (std::getline(in, name, ';'))
    if (const RegisteredFileType* type = FindRegisteredFileType(name)) types.push_back(type);
  return types;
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

std::vector<backend::FileFilter> DialogFiltersFor(const std::string& filterText) {
  std::vector<backend::FileFilter> filters;
  for (const RegisteredFileType* type : TypesNamedIn(filterText))
    filters.push_back({type->name, Patterns(type->extensions)});
  return filters;
}

std::string DialogFilterFor(const std::string& filterText) {
  std::string filter;
  for (const backend::FileFilter& entry : DialogFiltersFor(filterText)) {
    // Entries are joined by ";;" and patterns within an entry by spaces, as in "A (*.png *.apng)".
    if (!filter.empty()) filter += ";;";
    std::string patterns;
    for (const std::string& pattern : entry.patterns) patterns += (patterns.empty() ? "" : " ") + pattern;
    filter += entry.name + " (" + patterns + ")";
  }
  return filter;
}

std::string DefaultSuffixFor(const std::string& filterText) {
  const auto types = TypesNamedIn(filterText);
  // No registered type named gives no suffix.
  if (types.empty()) return "";
  // The text before the first ";", or all of it when there is none: ".png;.apng" gives ".png",
  // then "png" once the point is removed; empty extensions stay "".
  std::string extension = types.front()->extensions.substr(0, types.front()->extensions.find(';'));
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  return extension;
}

namespace {
ClassTableSlot fileTypeClass([] {
  return ClassTableBuilder("FileType", nullptr)
      .Factory([] { return Ref<Object>(std::make_shared<FileType>()); })
      .Build();
});
}  // namespace

const ClassTable& FileType::Lookup() { return fileTypeClass.Get(); }

}  // namespace framework
