// One drawn mouse move: through the program's own path, and as the fastest
// Qt can draw the same segments (end points mapped in advance, one
// drawLines call).

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <cstdint>
#include <exception>
#include <vector>

#include "bench/bench_window.h"
#include "tests/support/program_fixture.h"

namespace {

// Pen width of the baseline's lines.
constexpr double kPenSize = 4.0;

// The benchmark arguments: symmetry count N, then canvas width and height.
struct MoveArgs {
  std::int64_t symmetry;
  int width, height;
};

MoveArgs ArgsOf(const benchmark::State& state) {
  return {state.range(0), static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
}

void DrawMoveEngine(benchmark::State& state) {
  const MoveArgs args = ArgsOf(state);
  Window1* window = nullptr;
  try {
    window = &bench::MainWindowOfSize(args.width, args.height);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  // The symmetry count is set and the buffer cleared before timing, so every timed move draws
  // N-fold on the same canvas.
  Window1TestAccess::SetSymmetryCount(*window, args.symmetry);
  window->InitializeBuffer();
  auto canvas = window->CanvasPrismelle();
  const std::vector<QPoint> path = bench::StrokePath(args.width, args.height);
  // A first move to the path's last point sets the previous position, so the first timed move
  // already draws from there to path[0], as PrepareMoves assumes.
  canvas->PointerMoved(path.back().x(), path.back().y(), false);
  std::size_t next = 0;
  for (auto _ : state) {
    canvas->PointerMoved(path[next].x(), path[next].y(), false);
    // The index wraps, so the stroke loops around the circle however many iterations run.
    next = (next + 1) % path.size();
  }
  // Items are segments: each move draws 2N of them, N rotations and their mirror images.
  state.SetItemsProcessed(state.iterations() * 2 * args.symmetry);
  test_support::ProcessEvents();  // the repaint the moves asked for, outside the timing
}

// The 2N segments of the move from `previous` to `current`, mapped to
// buffer coordinates.
std::vector<QLineF> MappedSegments(QPointF current, QPointF previous, const MoveArgs& args) {
  const QPointF centre(args.width / 2.0, args.height / 2.0);
  // The segment is taken relative to the centre so that rotating and mirroring turn about the
  // canvas centre.
  const QLineF relative(current - centre, previous - centre);
  const double step = 2 * M_PI / static_cast<double>(args.symmetry);
  std::vector<QLineF> lines;
  lines.reserve(2 * args.symmetry);
  for (std::int64_t i = 0; i < args.symmetry; ++i) {
    // Each copy is rotated by i times 2π/N and moved back to the centre; for N = 8 the step is
    // π/4.
    QTransform t = QTransform::fromTranslate(centre.x(), centre.y()).rotateRadians(static_cast<double>(i) * step);
    lines.push_back(t.map(relative));
    // scale(1, -1) changes t itself and flips the relative segment's y before the rotation, giving
    // the mirrored copy of the pair.
    lines.push_back(t.scale(1.0, -1.0).map(relative));
  }
  return lines;
}

struct PreparedMove {
  QPen pen;
  std::vector<QLineF> lines;
};

// Precomputes the pen and the mapped segments for each path point, starting from the path's last
// point as the engine benchmark does, so the timed loop only sets pens and draws.
std::vector<PreparedMove> PrepareMoves(const std::vector<QPoint>& path, const MoveArgs& args) {
  std::vector<PreparedMove> moves;
  QPoint previous = path.back();
  double hue = 0;
  for (const QPoint& current : path) {
    // The hue advances by kHueStep and wraps back into [0, 1): from 0.998 it goes to 0.003, not
    // 1.003.
    hue = hue + bench::kHueStep >= 1.0 ? hue + bench::kHueStep - 1.0 : hue + bench::kHueStep;
    const QPen pen(QColor::fromHsvF(static_cast<float>(hue), 1.0f, 0.9f).toRgb(), kPenSize, Qt::SolidLine, Qt::SquareCap,
                   Qt::MiterJoin);
    moves.push_back({pen, MappedSegments(current, previous, args)});
    previous = current;
  }
  return moves;
}

void DrawMoveBaseline(benchmark::State& state) {
  const MoveArgs args = ArgsOf(state);
  const std::vector<PreparedMove> moves = PrepareMoves(bench::StrokePath(args.width, args.height), args);
  QImage image(args.width, args.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  std::size_t next = 0;
  for (auto _ : state) {
    const PreparedMove& move = moves[next];
    painter.setPen(move.pen);
    painter.drawLines(move.lines.data(), static_cast<int>(move.lines.size()));
    next = (next + 1) % moves.size();
  }
  state.SetItemsProcessed(state.iterations() * 2 * args.symmetry);
}

void MoveCases(benchmark::internal::Benchmark* b) {
  // Four symmetry counts times two sizes give eight argument sets per benchmark. The reporter
  // pairs engine and baseline rows by these arguments.
  for (std::int64_t n : {8, 64, 1024, 10000})
    for (auto [w, h] : {std::pair{600, 600}, std::pair{3840, 2160}}) b->Args({n, w, h});
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(DrawMoveEngine)->Name("DrawMove/engine")->Apply(MoveCases);
BENCHMARK(DrawMoveBaseline)->Name("DrawMove/baseline")->Apply(MoveCases);

}  // namespace
