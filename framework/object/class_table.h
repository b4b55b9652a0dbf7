#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/object/event_name.h"
#include "framework/object/object.h"
#include "framework/object/property_table.h"

namespace framework {

enum class Visibility { Public, Protected, Private };

struct Attribute {
  std::string name;
  std::string value;
};

// A member as the class declares it; the table gives it its slot.
struct MemberDeclaration {
  std::string name;
  std::string signature;
  Visibility visibility = Visibility::Public;
  std::vector<Attribute> attributes = {};
  bool replacesInherited = false;  // takes the place of the base's member of that name
};

struct MemberEntry {
  std::string name;
  std::string signature;
  Visibility visibility;
  int slot;  // place in the virtual table; -1 for a private member, called directly
  std::vector<Attribute> attributes;
};

// What the framework passes with an event raised through a class hook.
struct EventArgs {
  std::string key;
  Ref<Object> object;
};

// An event hook returns whether the event was handled (consumed).
using EventHook = std::function<bool(Object& self, const EventArgs& args)>;

struct ClassTable {
  std::string name;  // qualified, as the implicit instance lookup knows it
  const ClassTable* base = nullptr;
  std::vector<std::string> virtualTable;  // the base's operations first
  std::vector<MemberEntry> members;       // the base's members first
  PropertyTable properties;               // the class's own
  std::vector<std::pair<EventName, EventHook>> eventHooks;
  std::vector<Attribute> attributes;
  std::function<Ref<Object>()> factory;   // allocates and runs field initialisers

  std::string ShortName() const;
  bool IsKindOf(const ClassTable& other) const;
  const PropertyRow* FindProperty(std::string_view propertyName) const;
  const EventHook* FindEventHook(EventName event) const;  // own, then the base's
  const MemberEntry* FindMember(std::string_view memberName) const;
};

// Builds a class table on top of its base: slots and member order follow the
// declaration order.
class ClassTableBuilder {
 public:
  ClassTableBuilder(std::string name, const ClassTable* base);
  ClassTableBuilder& Members(std::initializer_list<MemberDeclaration> declarations);
  ClassTableBuilder& Properties(std::initializer_list<PropertyRow> rows);
  ClassTableBuilder& Properties(const std::vector<PropertyRow>& rows);
  ClassTableBuilder& Hook(EventName event, EventHook hook);
  ClassTableBuilder& ClassAttribute(std::string name, std::string value);
  ClassTableBuilder& Factory(std::function<Ref<Object>()> factory);
  std::unique_ptr<ClassTable> Build();

 private:
  std::unique_ptr<ClassTable> table_;
};

// The framework's registry of class tables, by qualified name.
void RegisterClass(const ClassTable& table);
const ClassTable* FindClass(std::string_view qualifiedName);

// Makes a new object of the class from its table.
Ref<Object> CreateObject(const ClassTable& table);

// The event-handled query: whether the class named shortName, found on the
// object's class chain, hooks the event named so. Only the program's own
// classes (userClass) answer true; a class not on the chain answers false.
bool IsEventHandled(const Object& object, std::string_view shortName, std::string_view event,
                    bool userClass);

// Raises an event on the object through the hooks of its class table;
// returns the hook's answer, or false when no class hooks the event.
bool RaiseEvent(Object& object, EventName event, const EventArgs& args = {});

// Builds a class table once and keeps it registered; Lookup builds on first use.
class ClassTableSlot {
 public:
  explicit ClassTableSlot(std::unique_ptr<ClassTable> (*build)()) : build_(build) {}
  void Init();
  const ClassTable& Get();

 private:
  std::unique_ptr<ClassTable> (*build_)();
  std::unique_ptr<ClassTable> table_;
};

}  // namespace framework
