#pragma once

#include <cstdint>
#include <memory>

#include "framework/class_table.h"
#include "framework/color.h"

namespace framework {

class Picture;

// A drawing context on a picture or on a control being painted. Drawing
// state (colour, pen size, coordinate transformation) is pushed and popped
// with SaveState and RestoreState.
class Graphics : public Object {
 public:
  struct Impl;
  explicit Graphics(std::unique_ptr<Impl> impl);
  ~Graphics() override;
  static const ClassTable& Lookup();
  const ClassTable& ClassInfo() const override { return Lookup(); }

  double Width() const;
  double Height() const;

  Color DrawingColor() const;
  void SetDrawingColor(Color color);
  double PenSize() const;
  void SetPenSize(double size);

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

  Impl& Internals() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace framework
