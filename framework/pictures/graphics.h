#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/values/affine.h"
#include "framework/backend/drawing.h"
#include "framework/object/class_table.h"
#include "framework/values/color.h"

namespace framework {

class Picture;

// A drawing context on a picture or on a control being painted. Drawing
// state (colour, pen size, coordinate transformation) is pushed and popped
// with SaveState and RestoreState.
class Graphics : public Object {
 public:
  // Draws through a surface the context owns (a picture's) or borrows (a
  // canvas's during one paint; Detach ends the loan).
  Graphics(std::unique_ptr<backend::DrawingSurface> owned, double width, double height);
  Graphics(backend::DrawingSurface& borrowed, double width, double height);
  ~Graphics() override;
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  double Width() const { return width_; }
  double Height() const { return height_; }

  Color DrawingColor() const { return current_.color; }
  void SetDrawingColor(Color color) { current_.color = color; }
  double PenSize() const { return current_.penSize; }
  void SetPenSize(double size) { current_.penSize = size; }

  void SaveState();
  // Raises UnsupportedOperationException without a matching SaveState.
  void RestoreState();
  void Translate(double dx, double dy);
  void Rotate(double radians);
  void Scale(double sx, double sy);

  void DrawLine(double x1, double y1, double x2, double y2);
  void FillRectangle(double x, double y, double width, double height);
  // The whole picture at its own size, its top-left corner at (x, y).
  void DrawPicture(const Ref<Picture>& picture, double x, double y);
  // The source rectangle of the picture stretched onto the destination
  // rectangle, each direction scaled on its own.
  void DrawPicture(const Ref<Picture>& picture, double x, double y, double width, double height, double sourceX,
                   double sourceY, double sourceWidth, double sourceHeight);

  // Draws the gathered lines. Lines with a rigid transformation are
  // gathered and drawn in one call (a batch strokes much faster than single
  // lines): before the pen changes, before anything else is drawn, and
  // before anyone reads the picture's pixels, so nobody ever sees the
  // picture without them.
  void FlushLines();
  // Ends the loan of a borrowed surface.
  void Detach();
  // Ends drawing for good: the picture the context draws into is going away.
  void EndDrawing();

 private:
  struct State {
    Affine transform;
    Color color = Color::RGB(0, 0, 0);
    double penSize = 1.0;
  };

  backend::DrawingSurface& Surface();

  std::unique_ptr<backend::DrawingSurface> owned_;
  backend::DrawingSurface* surface_;
  double width_, height_;
  State current_;
  std::vector<State> saved_;
  std::vector<LineF> pendingLines_;
  backend::Pen pendingPen_;
};

}  // namespace framework
