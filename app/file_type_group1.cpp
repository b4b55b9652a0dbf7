/*
 * Builds the program's one PNG file type from a fresh FileType object, fills in its names,
 * extension and type codes, lists it and registers it by converting it.
 */
#include "app/file_type_group1.h"

#include "framework/object/cast.h"

framework::Ref<framework::FileType> FileTypeGroup1::pPng;
std::vector<framework::Ref<framework::FileType>> FileTypeGroup1::pAllFileTypes;

framework::Ref<framework::FileType> FileTypeGroup1::Png() { return pPng; }

void FileTypeGroup1::Initialize() {
  pPng = framework::Cast<framework::FileType>(framework::CreateObject(framework::FileType::Lookup()));
  pPng->SetName("image/png");
  pPng->SetExtensions(".png");
  pPng->SetMacType("PNGf");
  pPng->SetMacCreator("");
  pPng->SetMIMEType("");
  pPng->SetImported(true);
  pPng->SetConformsTo("public.image");
  pPng->SetUTI("public.png");
  // Initialize appends without clearing, so a second call lists PNG twice unless InitAllFileTypes
  // runs first.
  pAllFileTypes.push_back(pPng);
  // Converting registers the type; the filter text itself is not needed here.
  framework::NotNil(Png(), "PNG file type")->Operator_Convert();
}
