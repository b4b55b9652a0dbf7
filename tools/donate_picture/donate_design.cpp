/*
 * Paints the donate picture onto a transparent 380 x 210 premultiplied ARGB image in three layers:
 * a gradient badge inset 6 pixels from each edge, a star centred 72 pixels from the badge's left
 * edge, and two lines of lettering to its right. Each helper draws with the same QPainter, and
 * DrawStar restores the transform it changes, so later layers are positioned in image coordinates.
 */
#include "donate_design.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 210;
constexpr int kStarFolds = 8;

void DrawBadge(QPainter& p, const QRectF& badge) {
  QLinearGradient prism(badge.topLeft(), badge.topRight());
  prism.setColorAt(0.0, QColor::fromHsvF(0.52, 0.75, 0.80));
  prism.setColorAt(0.5, QColor::fromHsvF(0.66, 0.70, 0.78));
  prism.setColorAt(1.0, QColor::fromHsvF(0.82, 0.65, 0.80));
  QPainterPath shape;
  shape.addRoundedRect(badge, 36, 36);
  p.fillPath(shape, prism);

  // A soft sheen over the upper half.
  QLinearGradient sheen(badge.topLeft(), QPointF(badge.left(), badge.center().y()));
  sheen.setColorAt(0.0, QColor(255, 255, 255, 80));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillPath(shape, sheen);
  p.setPen(QPen(QColor(255, 255, 255, 160), 3));
  p.drawPath(shape);
}

// Strokes repeated around the centre and mirrored, as the program draws.
void DrawStar(QPainter& p, QPointF centre, double radius) {
  p.save();
  p.translate(centre);
  // Eight folds 45° apart, each a hue step of one eighth around the colour wheel.
  for (int fold = 0; fold < kStarFolds; ++fold) {
    const QColor colour = QColor::fromHsvF(fold / double(kStarFolds), 0.35, 1.0);
    p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
    p.save();
    p.rotate(360.0 * fold / kStarFolds);
    // Each petal is a curve from the centre to (radius, 0) whose control points are flipped across
    // the axis by mirror, so the pair forms a lens shape.
    for (double mirror : {1.0, -1.0}) {
      QPainterPath petal(QPointF(0, 0));
      petal.cubicTo(QPointF(radius * 0.35, mirror * radius * 0.30), QPointF(radius * 0.75, mirror * radius * 0.22),
                    QPointF(radius, 0));
      p.drawPath(petal);
    }
    p.restore();
  }
  // These pen and brush changes are undone by the outer restore.
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(0, 0), radius * 0.12, radius * 0.12);
  p.restore();
}

void DrawLettering(QPainter& p, const QRectF& area) {
  QFont word(QStringLiteral("DejaVu Sans"));
  word.setPixelSize(46);
  word.setBold(true);
  p.setFont(word);
  p.setPen(Qt::white);
  // The word is centred in the upper 70 percent of the area, and the smaller line starts 55
  // percent down, so it sits below the word.
  p.drawText(area.adjusted(0, 0, 0, -area.height() * 0.30), Qt::AlignCenter, QStringLiteral("Donate"));

  QFont line(QStringLiteral("DejaVu Sans"));
  line.setPixelSize(15);
  p.setFont(line);
  p.setPen(QColor(255, 255, 255, 230));
  p.drawText(area.adjusted(0, area.height() * 0.55, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
             QStringLiteral("keep the prisms turning"));
}

}  // namespace

QImage DrawDonatePicture() {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF badge(6, 6, kWidth - 12, kHeight - 12);
  DrawBadge(p, badge);
  DrawStar(p, QPointF(badge.left() + 72, badge.center().y()), 54);
  DrawLettering(p, QRectF(badge.left() + 138, badge.top() + 34, badge.width() - 150, badge.height() - 68));
  return image;
}
