#pragma once

#include <QPainter>
#include <QTransform>
#include <memory>
#include <vector>

#include "framework/graphics.h"

namespace framework {

struct Graphics::Impl {
  // Draws through a painter the context owns (a picture's) or borrows (a
  // widget's during one paint); a borrowed painter is detached after use.
  Impl(std::unique_ptr<QPainter> owned, double width, double height);
  Impl(QPainter* borrowed, double width, double height);

  QPainter& Painter();
  void Detach() { painter_ = nullptr; }
  // Ends drawing for good: the picture the context draws into is going away.
  void EndDrawing() {
    painter_ = nullptr;
    owned_.reset();
  }

  struct State {
    QTransform transform;
    Color color = Color::RGB(0, 0, 0);
    double penSize = 1.0;
  };
  State current;
  std::vector<State> saved;
  double width;
  double height;

  // Brings the painter's pen and transform in line with the current state.
  void UsePen();
  void UseTransform(const QTransform& transform);

 private:
  std::unique_ptr<QPainter> owned_;
  QPainter* painter_;
  bool penValid_ = false;
  Color penColor_;
  double penSize_ = 0;
  bool transformValid_ = false;
  QTransform transform_;
};

QColor ToQColor(Color color);

}  // namespace framework
