/*
 * Builds, registers and queries class tables. ClassTableBuilder starts from a copy of the base's
 * virtual table and members, then adds members, properties, event hooks, attributes and a factory
 * before Build hands the table over. ClassTableSlot builds its table on first use and registers it
 * under its name. Property and event-hook lookups walk from a class through its bases, so a
 * derived class's entry hides its base's. CreateObject calls the factory, then FrameworkSetUp.
 */
#include "framework/object/class_table.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "framework/object/exceptions.h"

namespace framework {

// The text after the last dot, so "a.b.C" gives "C"; a name without a dot is returned whole.
std::string ClassTable::ShortName() const {
  const auto point = name.rfind('.');
  return point == std::string::npos ? name : name.substr(point + 1);
}

bool ClassTable::IsKindOf(const ClassTable& other) const {
  for (const ClassTable* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

const PropertyRow* ClassTable::FindProperty(std::string_view propertyName) const {
  for (const ClassTable* c = this; c; c = c->base)
    if (const PropertyRow* row = c->properties.Find(propertyName)) return row;
  return nullptr;
}

const EventHook* ClassTable::FindEventHook(EventName event) const {
  for (const ClassTable* c = this; c; c = c->base)
    for (const auto& [hookedEvent, hook] : c->eventHooks)
      if (hookedEvent == event) return &hook;
  return nullptr;
}

// Searched from the back, so a member the class declares hides an inherited one the builder copied
// in.
const MemberEntry* ClassTable::FindMember(std::string_view memberName) const {
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (it->name == memberName) return &*it;
  return nullptr;
}

ClassTableBuilder::ClassTableBuilder(std::string name, const ClassTable* base)
    : table_(std::make_unique<ClassTable>()) {
  table_->name = std::move(name);
  table_->base = base;
  if (base) {
    table_->virtualTable = base->virtualTable;
    table_->members = base->members;
  }
}

namespace {

std::string UnqualifiedMember(const std::string& name) {
  const auto point = name.rfind('.');
  return point == std::string::npos ? name : name.substr(point + 1);
}

}  // namespace

// A non-private member that replaces an inherited member of the same unqualified name takes over
// that slot, and any other non-private member is appended; private members get slot -1. With base
// slots ["A.Draw"], a replacing "B.Draw" keeps slot 0 and a new "B.Size" gets slot 1.
ClassTableBuilder& ClassTableBuilder::Members(std::initializer_list<MemberDeclaration> declarations) {
  auto& vtable = table_->virtualTable;
  for (const auto& d : declarations) {
    int slot = -1;
    if (d.visibility != Visibility::Private) {
      auto inherited = std::find_if(vtable.begin(), vtable.end(), [&](const std::string& op) {
        return UnqualifiedMember(op) == UnqualifiedMember(d.name);
      });
      if (d.replacesInherited && inherited != vtable.end()) {
        *inherited = d.name;
        slot = static_cast<int>(inherited - vtable.begin());
      } else {
        slot = static_cast<int>(vtable.size());
        vtable.push_back(d.name);
      }
    }
    table_->members.push_back({d.name, d.signature, d.visibility, slot, d.attributes});
  }
  return *this;
}

ClassTableBuilder& ClassTableBuilder::Properties(std::initializer_list<PropertyRow> rows) {
  for (const auto& row : rows) table_->properties.Add(row);
  return *this;
}

ClassTableBuilder& ClassTableBuilder::Properties(const std::vector<PropertyRow>& rows) {
  for (const auto& row : rows) table_->properties.Add(row);
  return *this;
}

ClassTableBuilder& ClassTableBuilder::Hook(EventName event, EventHook hook) {
  table_->eventHooks.emplace_back(event, std::move(hook));
  return *this;
}

ClassTableBuilder& ClassTableBuilder::ClassAttribute(std::string name, std::string value) {
  table_->attributes.push_back({std::move(name), std::move(value)});
  return *this;
}

ClassTableBuilder& ClassTableBuilder::Factory(std::function<Ref<Object>()> factory) {
  table_->factory = std::move(factory);
  return *this;
}

// Moves the table out, leaving the builder empty.
std::unique_ptr<ClassTable> ClassTableBuilder::Build() { return std::move(table_); }

namespace {

std::map<std::string, const ClassTable*, std::less<>>& Registry() {
  static std::map<std::string, const ClassTable*, std::less<>> registry;
  return registry;
}

}  // namespace

void RegisterClass(const ClassTable& table) {
  // Registering the same table again is accepted; a different table under a name already taken
  // throws.
  auto [it, inserted] = Registry().emplace(table.name, &table);
  if (!inserted && it->second != &table)
    throw std::logic_error("Two classes registered as " + table.name);
}

const ClassTable* FindClass(std::string_view qualifiedName) {
  auto it = Registry().find(qualifiedName);
  return it == Registry().end() ? nullptr : it->second;
}

Ref<Object> CreateObject(const ClassTable& table) {
  if (!table.factory) throw UnsupportedOperationException("Class " + table.name + " cannot be instantiated");
  Ref<Object> object = table.factory();
  object->FrameworkSetUp();
  return object;
}

// Only the first class in the chain with this short name is checked, and the answer is true only
// if it hooks the event and userClass is set.
bool IsEventHandled(const Object& object, std::string_view shortName, std::string_view event,
                    bool userClass) {
  for (const ClassTable* c = &object.ClassInfo(); c; c = c->base) {
    if (c->ShortName() != shortName) continue;
    const bool hooked = std::any_of(c->eventHooks.begin(), c->eventHooks.end(),
                                    [&](const auto& hook) { return hook.first.Text() == event; });
    return hooked && userClass;
  }
  return false;
}

bool RaiseEvent(Object& object, EventName event, const EventArgs& args) {
  const EventHook* hook = object.ClassInfo().FindEventHook(event);
  return hook ? (*hook)(object, args) : false;
}

// Builds and registers only on the first call; later calls reuse the table.
void ClassTableSlot::Init() {
  if (table_) return;
  table_ = build_();
  RegisterClass(*table_);
}

const ClassTable& ClassTableSlot::Get() {
  Init();
  return *table_;
}

}  // namespace framework
