// Class tables: slots and member order, hooks found through the base,
// the event-handled query, creation and the registry.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/object/class_table.h"
#include "framework/object/exceptions.h"

namespace {

using framework::ClassTable;
using framework::ClassTableBuilder;
using framework::EventArgs;
using framework::Object;
using framework::Visibility;

// An object whose class table is chosen at construction.
class Instance : public Object {
 public:
  // Only a reference to the table is kept, so the table must outlive the object; every table below
  // lives in a local that outlasts the object or in a static.
  explicit Instance(const ClassTable& table) : table_(table) {}
  const ClassTable& ClassInfo() const override { return table_; }
  // Counts calls so that the CreateObject test can check the set-up ran exactly once.
  void FrameworkSetUp() override { ++setUps; }
  int setUps = 0;

 private:
  const ClassTable& table_;
};

// Builds a hook that always returns the fixed answer and, when a log is given, records "tag:key"
// for each call. The lambda copies the log pointer, so the vector must still exist whenever the
// hook runs.
framework::EventHook Answer(bool answer, std::vector<std::string>* log = nullptr, std::string tag = "") {
  return [=](Object&, const EventArgs& args) {
    if (log) log->push_back(tag + ":" + args.key);
    return answer;
  };
}

// A root class with three members, where Opening answers false and Closing answers true, so the
// derived tests can tell a base hook's answer from their own.
std::unique_ptr<ClassTable> BaseTable() {
  return ClassTableBuilder("Base.Base", nullptr)
      .Members({{"Constructor", "()"}, {"Show", "()"}, {"Close", "()"}})
      .Hook(framework::Events::Opening, Answer(false))
      .Hook(framework::Events::Closing, Answer(true))
      .Build();
}

// The true last field on Derived.Constructor is what puts it in slot 0, the base Constructor's
// slot. Helper is private and gets no slot. Paint carries one attribute.
std::unique_ptr<ClassTable> DerivedTable(const ClassTable& base) {
  return ClassTableBuilder("Derived.Derived", &base)
      .Members({
          {"Derived.Layout", "()"},
          {"Derived.Helper", "() As Double", Visibility::Private},
          {"Derived.Constructor", "()", Visibility::Public, {}, true},
          {"Derived.Paint", "(Graphics)", Visibility::Protected, {{"Hidden", ""}}},
      })
      .Hook(framework::Events::KeyDown, Answer(true))
      .ClassAttribute("DefaultEvent", "Opening")
      .Build();
}

// The table keeps the base's three slots first, with Derived.Constructor replacing Constructor in
// slot 0. Own non-private members then take new slots in declaration order, so Layout is 3 and
// Paint is 4. The member list keeps the base entries ahead of the own ones in declaration order.
TEST(ClassTableBuilder, BaseOperationsFirstThenOwnInDeclarationOrder) {
  const auto base = BaseTable();
  const auto derived = DerivedTable(*base);
  const std::vector<std::string> vtable = {"Derived.Constructor", "Show", "Close", "Derived.Layout", "Derived.Paint"};
  EXPECT_EQ(derived->virtualTable, vtable);

  struct Expected {
    const char* name;
    int slot;
    Visibility visibility;
  };
  const Expected members[] = {
      {"Constructor", 0, Visibility::Public},          {"Show", 1, Visibility::Public},
      {"Close", 2, Visibility::Public},                {"Derived.Layout", 3, Visibility::Public},
      {"Derived.Helper", -1, Visibility::Private},     {"Derived.Constructor", 0, Visibility::Public},
      {"Derived.Paint", 4, Visibility::Protected},
  };
  // ASSERT rather than EXPECT, so the loop below never indexes past a shorter member list.
  ASSERT_EQ(derived->members.size(), std::size(members));
  for (std::size_t i = 0; i < std::size(members); ++i) {
    EXPECT_EQ(derived->members[i].name, members[i].name) << i;
    EXPECT_EQ(derived->members[i].slot, members[i].slot) << members[i].name;
    EXPECT_EQ(derived->members[i].visibility, members[i].visibility) << members[i].name;
  }
  ASSERT_EQ(derived->FindMember("Derived.Paint")->attributes.size(), 1u);
  EXPECT_EQ(derived->FindMember("Derived.Paint")->attributes[0].name, "Hidden");
  // The short name is the part after the dot, so "Derived.Derived" gives "Derived".
  EXPECT_EQ(derived->ShortName(), "Derived");
  // IsKindOf follows the base link upward only, so it fails in the other direction.
  EXPECT_TRUE(derived->IsKindOf(*base));
  EXPECT_FALSE(base->IsKindOf(*derived));
}

// Two names differing only in letter case count as the same property, so the second one makes
// Properties throw.
TEST(ClassTableBuilder, DuplicatePropertyIsRefused) {
  struct Holder : Object {
    // Never called; the struct exists only to supply a member-function pointer for the property
    // setter.
    const ClassTable& ClassInfo() const override { throw std::logic_error("unused"); }
    void Set(bool) {}
  };
  ClassTableBuilder builder("Dup", nullptr);
  EXPECT_THROW(builder.Properties({framework::BooleanProperty("Visible", &Holder::Set),
                                   framework::BooleanProperty("VISIBLE", &Holder::Set)}),
               std::logic_error);
}

// The hook search starts at the object's own table and then falls back to the base. KeyDown finds
// Derived's hook (true), Closing finds Base's (true), Opening finds Base's, which answers false,
// and MouseWheel finds no hook anywhere and answers false.
TEST(RaiseEvent, RunsTheOwnHookOrTheBasesAndAnswersFalseWithoutOne) {
  const auto base = BaseTable();
  const auto derived = DerivedTable(*base);
  Instance object(*derived);
  EXPECT_TRUE(framework::RaiseEvent(object, framework::Events::KeyDown, {"+", nullptr}));
  EXPECT_TRUE(framework::RaiseEvent(object, framework::Events::Closing));
  EXPECT_FALSE(framework::RaiseEvent(object, framework::Events::Opening));
  EXPECT_FALSE(framework::RaiseEvent(object, framework::Events::MouseWheel));
}

// The key of the arguments given to RaiseEvent reaches the hook unchanged, so the log holds the
// tag joined to "=".
TEST(RaiseEvent, PassesTheEventArguments) {
  std::vector<std::string> log;
  const auto table = ClassTableBuilder("Logged", nullptr).Hook(framework::Events::KeyDown, Answer(true, &log, "own")).Build();
  Instance object(*table);
  framework::RaiseEvent(object, framework::Events::KeyDown, {"=", nullptr});
  EXPECT_EQ(log, std::vector<std::string>{"own:="});
}

struct HandledCase {
  const char* shortName;
  const char* event;
  bool userClass;
  bool expected;
};

class EventHandledQuery : public ::testing::TestWithParam<HandledCase> {};

// IsEventHandled looks only at hooks of the class named by its short name, with no fallback to the
// base. "Derived"/"Opening" is therefore false even though RaiseEvent would reach Base's hook.
TEST_P(EventHandledQuery, AnswersFromTheNamedClassHooks) {
  const auto base = BaseTable();
  const auto derived = DerivedTable(*base);
  Instance object(*derived);
  const HandledCase& c = GetParam();
  EXPECT_EQ(framework::IsEventHandled(object, c.shortName, c.event, c.userClass), c.expected)
      << c.shortName << " " << c.event;
}

// The "keydown" case shows that event names match with letter case, unlike property names. An
// empty event name or an unknown class name answers false.
INSTANTIATE_TEST_SUITE_P(Cases, EventHandledQuery,
                         ::testing::Values(HandledCase{"Derived", "KeyDown", true, true},
                                           HandledCase{"Derived", "Opening", true, false},  // the base's hook
                                           HandledCase{"Derived", "keydown", true, false},
                                           HandledCase{"Derived", "", true, false},
                                           HandledCase{"Base", "Opening", true, true},
                                           HandledCase{"Other", "KeyDown", true, false}));

// The initialiser runs lazily. A Get before Init builds and registers the table, and later Init
// calls build nothing more.
TEST(ClassTableSlot, BuildsOnceRegistersAndBuildsOnFirstLookup) {
  // Static so that the capture-less initialiser can count its runs.
  static int builds = 0;
  framework::ClassTableSlot slot([] {
    ++builds;
    return ClassTableBuilder("SlotTest.SlotTest", nullptr).Build();
  });
  EXPECT_EQ(builds, 0);
  const ClassTable& first = slot.Get();  // a lookup before the initialiser
  slot.Init();
  slot.Init();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(&slot.Get(), &first);
  // The registry is keyed by the full name, so the short name on the next line finds nothing.
  EXPECT_EQ(framework::FindClass("SlotTest.SlotTest"), &first);
  EXPECT_EQ(framework::FindClass("SlotTest"), nullptr);
}

// Static because the registry hands back pointers to registered tables, as FindClass does above,
// so these must stay alive after the test.
TEST(ClassRegistry, RefusesTwoClassesUnderOneName) {
  static const auto one = ClassTableBuilder("Twice.Twice", nullptr).Build();
  static const auto other = ClassTableBuilder("Twice.Twice", nullptr).Build();
  framework::RegisterClass(*one);
  // Registering the same table again is accepted; only a different table under a taken name
  // throws.
  EXPECT_NO_THROW(framework::RegisterClass(*one));
  EXPECT_THROW(framework::RegisterClass(*other), std::logic_error);
}

TEST(CreateObject, RunsTheFactoryAndTheFrameworkSetUp) {
  // Static so that the capture-less factory can reach the table it is building; each Instance it
  // makes refers to this table.
  static std::unique_ptr<ClassTable> table;
  table = ClassTableBuilder("Made", nullptr)
              .Factory([] { return framework::Ref<Object>(std::make_shared<Instance>(*table)); })
              .Build();
  // CreateObject calls the factory and then FrameworkSetUp once on the result, which the next two
  // checks confirm.
  const auto object = framework::CreateObject(*table);
  EXPECT_EQ(&object->ClassInfo(), table.get());
  EXPECT_EQ(std::static_pointer_cast<Instance>(object)->setUps, 1);
}

// With no factory set, CreateObject throws instead of making an object.
TEST(CreateObject, ClassWithoutFactoryIsRefused) {
  const auto table = ClassTableBuilder("Abstract", nullptr).Build();
  EXPECT_THROW(framework::CreateObject(*table), framework::UnsupportedOperationException);
}

}  // namespace
