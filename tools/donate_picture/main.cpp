// Writes the donate picture as a PNG file: prismelle_donate_picture_generator OUT.png

#include <QGuiApplication>
#include <cstdio>

#include "donate_design.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  // Lettering needs a font database, which a GUI application provides; the
  // offscreen platform needs no display.
  char platformOption[] = "-platform";
  char platformName[] = "offscreen";
  char* toolkitArgv[] = {argv[0], platformOption, platformName, nullptr};
  int toolkitArgc = 3;
  QGuiApplication application(toolkitArgc, toolkitArgv);
  if (!DrawDonatePicture().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
