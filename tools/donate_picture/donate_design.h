#pragma once

#include <QImage>

// The donate picture: a rounded badge in the program's prism colours with
// an eight-fold mirrored star and the word "Donate". Drawn at twice the
// size the About window shows it (190 x 105), so that it stays sharp.
QImage DrawDonatePicture();
