// Looks at a screenshot the way a person would: is this area black, does it
// hold coloured strokes, are they symmetric about the centre.
//
//   screen_probe size PNG                      prints "W H"
//   screen_probe black PNG X Y W H             all (near) black
//   screen_probe strokes PNG X Y W H MIN       at least MIN coloured pixels
//   screen_probe symmetric PNG X Y W H N [SW SH]
//                                              N-fold rotation and mirror symmetry
//                                              of the coloured pixels about the
//                                              area's centre, leaving out the
//                                              area's top-left SW x SH corner
//                                              (where the instructions lie)

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool IsStroke(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 120; }

bool IsBlack(QRgb pixel) { return qRed(pixel) < 16 && qGreen(pixel) < 16 && qBlue(pixel) < 16; }

// A stroke pixel within a few pixels of (x, y): anti-aliasing and rounding
// move edges by a pixel or two.
bool StrokeNear(const QImage& image, double x, double y) {
  const int radius = 3;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int px = static_cast<int>(std::lround(x)) + dx, py = static_cast<int>(std::lround(y)) + dy;
      if (image.rect().contains(px, py) && IsStroke(image.pixel(px, py))) return true;
    }
  return false;
}

int CountStrokes(const QImage& area) {
  int count = 0;
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) count += IsStroke(area.pixel(x, y));
  return count;
}

bool AllBlack(const QImage& area) {
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x)
      if (!IsBlack(area.pixel(x, y))) return false;
  return true;
}

// The share of stroke pixels whose rotated and mirrored images are strokes too.
double SymmetryScore(const QImage& area, int n, const QRect& skipped) {
  const double cx = area.width() / 2.0, cy = area.height() / 2.0;
  const double step = 2 * M_PI / n;
  int checked = 0, matched = 0;
  for (int y = 0; y < area.height(); y += 2)
    for (int x = 0; x < area.width(); x += 2) {
      if (!IsStroke(area.pixel(x, y)) || skipped.contains(x, y)) continue;
      const double u = x + 0.5 - cx, v = y + 0.5 - cy;
      const double c = std::cos(step), s = std::sin(step);
      ++checked;
      const bool rotated = StrokeNear(area, cx + u * c - v * s - 0.5, cy + u * s + v * c - 0.5);
      const bool mirrored = StrokeNear(area, cx + u - 0.5, cy - v - 0.5);
      matched += rotated && mirrored;
    }
  return checked ? static_cast<double>(matched) / checked : 0.0;
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "screen_probe: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) return Fail("usage: screen_probe COMMAND PNG ...");
  const std::string command = argv[1];
  const QImage image(argv[2]);
  if (image.isNull()) return Fail(std::string("cannot read ") + argv[2]);
  if (command == "size") {
    std::printf("%d %d\n", image.width(), image.height());
    return 0;
  }
  if (argc < 7) return Fail("missing area X Y W H");
  const QRect rect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  if (!image.rect().contains(rect)) return Fail("area lies outside the picture");
  const QImage area = image.copy(rect);
  if (command == "black") return AllBlack(area) ? 0 : Fail("area is not black");
  if (argc < 8) return Fail("missing last argument");
  const int value = std::atoi(argv[7]);
  if (command == "strokes") {
    const int count = CountStrokes(area);
    return count >= value ? 0 : Fail("only " + std::to_string(count) + " stroke pixels");
  }
  if (command == "symmetric") {
    const QRect skipped(0, 0, argc > 9 ? std::atoi(argv[8]) : 0, argc > 9 ? std::atoi(argv[9]) : 0);
    const double score = SymmetryScore(area, value, skipped);
    std::printf("symmetry %.3f\n", score);
    return score >= 0.9 ? 0 : Fail("strokes are not " + std::to_string(value) + "-fold symmetric");
  }
  return Fail("unknown command " + command);
}
