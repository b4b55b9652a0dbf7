// The PNG file type, built and registered once during start-up.

#include <gtest/gtest.h>

#include "app/file_type_group1.h"

namespace {

// Png() is called twice and compared, so each call returns the one shared object rather than
// building a new type; the eight getters then read back the values it was built with, the empty
// creator and MIME type included.
TEST(FileTypeGroup1, PngTypeHoldsItsEightValues) {
  const auto png = FileTypeGroup1::Png();
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(FileTypeGroup1::Png(), png);
  EXPECT_EQ(png->Name(), "image/png");
  EXPECT_EQ(png->Extensions(), ".png");
  EXPECT_EQ(png->MacType(), "PNGf");
  EXPECT_EQ(png->MacCreator(), "");
  EXPECT_EQ(png->MIMEType(), "");
  EXPECT_TRUE(png->Imported());
  EXPECT_EQ(png->ConformsTo(), "public.image");
  EXPECT_EQ(png->UTI(), "public.png");
}

// AllFileTypes holds exactly one entry, and it is the very object Png() gives.
TEST(FileTypeGroup1, ListsOnlyThePngType) {
  ASSERT_EQ(FileTypeGroup1::AllFileTypes().size(), 1u);
  EXPECT_EQ(FileTypeGroup1::AllFileTypes()[0], FileTypeGroup1::Png());
}

// The registration count stays at 1 across two Operator_Convert calls, so converting the type to
// its name does not register it again; the dialog filter then pairs the name with its extension as
// a pattern.
TEST(FileTypeGroup1, RegisteredOnceAtStartUpAndFoundRegisteredLater) {
  const auto png = FileTypeGroup1::Png();
  EXPECT_TRUE(png->IsRegistered());
  EXPECT_EQ(framework::FileTypeRegistrationCount("image/png"), 1);
  EXPECT_EQ(png->Operator_Convert(), "image/png");
  EXPECT_EQ(png->Operator_Convert(), "image/png");
  EXPECT_EQ(framework::FileTypeRegistrationCount("image/png"), 1);
  const auto* registered = framework::FindRegisteredFileType("image/png");
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->extensions, ".png");
  EXPECT_EQ(registered->macType, "PNGf");
  EXPECT_EQ(registered->macCreator, "");
  EXPECT_EQ(registered->uti, "public.png");
  EXPECT_EQ(framework::DialogFilterFor("image/png"), "image/png (*.png)");
}

}  // namespace
