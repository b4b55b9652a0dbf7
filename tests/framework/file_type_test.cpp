// File types register on their first conversion to filter text; changing
// any property withdraws the registration until the next conversion.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/object/cast.h"
#include "framework/files/file_type.h"

namespace {

using framework::FileType;
using framework::Ref;

// Sets every property but converts nothing, so the new type starts unregistered.
Ref<FileType> NewType(const std::string& name) {
  auto type = framework::Cast<FileType>(framework::CreateObject(FileType::Lookup()));
  type->SetName(name);
  type->SetExtensions(".tst");
  type->SetMacType("TEST");
  type->SetUTI("public.test");
  return type;
}

// Only the first conversion registers; a second one returns the same name but leaves the count at
// 1.
TEST(FileType, FirstConversionRegistersLaterOnesDoNot) {
  auto type = NewType("test/first");
  EXPECT_FALSE(type->IsRegistered());
  EXPECT_EQ(framework::FindRegisteredFileType("test/first"), nullptr);
  EXPECT_EQ(type->Operator_Convert(), "test/first");
  EXPECT_EQ(type->Operator_Convert(), "test/first");
  // The count adds up registrations under a name over time, so a re-registration after a change
  // makes it 2.
  EXPECT_EQ(framework::FileTypeRegistrationCount("test/first"), 1);
  const auto* registered = framework::FindRegisteredFileType("test/first");
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->extensions, ".tst");
  EXPECT_EQ(registered->macType, "TEST");
  EXPECT_EQ(registered->uti, "public.test");
}

// The property name labels the case and also goes into the file type's name, so each case
// registers under a name of its own and the counts don't mix.
struct Change {
  const char* property;
  std::function<void(FileType&)> apply;
};

class ChangingAProperty : public ::testing::TestWithParam<Change> {};

TEST_P(ChangingAProperty, WithdrawsTheRegistrationUntilTheNextConversion) {
  const std::string name = std::string("test/change-") + GetParam().property;
  auto type = NewType(name);
  type->Operator_Convert();
  GetParam().apply(*type);
  EXPECT_FALSE(type->IsRegistered());
  EXPECT_EQ(framework::FindRegisteredFileType(name), nullptr);
  type->Operator_Convert();
  EXPECT_TRUE(type->IsRegistered());
  // Two registrations: the first conversion and the one after the change.
  EXPECT_EQ(framework::FileTypeRegistrationCount(name), 2);
}

// The last argument names each instance after its property.
INSTANTIATE_TEST_SUITE_P(
    Properties, ChangingAProperty,
    ::testing::Values(Change{"Extensions", [](FileType& t) { t.SetExtensions(".other"); }},
                      Change{"MacType", [](FileType& t) { t.SetMacType("OTHR"); }},
                      Change{"MacCreator", [](FileType& t) { t.SetMacCreator("ABCD"); }},
                      Change{"MIMEType", [](FileType& t) { t.SetMIMEType("x/y"); }},
                      Change{"Imported", [](FileType& t) { t.SetImported(true); }},
                      Change{"ConformsTo", [](FileType& t) { t.SetConformsTo("public.data"); }},
                      Change{"UTI", [](FileType& t) { t.SetUTI("public.other"); }}),
    [](const auto& info) { return std::string(info.param.property); });

// Renaming withdraws the registration under the old name, and the next conversion registers under
// the new one.
TEST(FileType, RenamingRegistersUnderTheNewName) {
  auto type = NewType("test/old-name");
  type->Operator_Convert();
  type->SetName("test/new-name");
  EXPECT_EQ(framework::FindRegisteredFileType("test/old-name"), nullptr);
  EXPECT_EQ(type->Operator_Convert(), "test/new-name");
  EXPECT_NE(framework::FindRegisteredFileType("test/new-name"), nullptr);
}

TEST(FileType, DestroyingWithdrawsTheRegistration) {
  // The temporary Ref is released at the end of this statement, which is enough to withdraw the
  // registration before the next line.
  NewType("test/short-lived")->Operator_Convert();
  EXPECT_EQ(framework::FindRegisteredFileType("test/short-lived"), nullptr);
}

TEST(FileType, DialogFilterNamesRegisteredTypesWithTheirPatterns) {
  auto first = NewType("test/filter-a");
  auto second = NewType("test/filter-b");
  second->SetExtensions(".b1;b2");
  const std::string text = first->Operator_Convert() + ";test/unregistered;" + second->Operator_Convert();
  EXPECT_EQ(framework::DialogFilterFor(text), "test/filter-a (*.tst);;test/filter-b (*.b1 *.b2)");
}

}  // namespace
