#pragma once

#include <vector>

#include "framework/files/file_type.h"

// The program's file types: PNG, the one kind of file it writes.
class FileTypeGroup1 {
 public:
  // The PNG file type; nil before Initialize.
  static framework::Ref<framework::FileType> Png();
  // Builds, lists and registers the PNG type.
  static void Initialize();

  static const std::vector<framework::Ref<framework::FileType>>& AllFileTypes() { return pAllFileTypes; }

  // Initialisers of the two globals.
  static void InitAllFileTypes() { pAllFileTypes.clear(); }
  static void InitPng() {}

 private:
  static framework::Ref<framework::FileType> pPng;
  static std::vector<framework::Ref<framework::FileType>> pAllFileTypes;
};
