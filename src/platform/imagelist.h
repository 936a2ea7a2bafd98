#pragma once
// Pictures of one size, numbered from 0, filled once and drawn by number. In a masked
// list pure white is transparent.
#include <QImage>
#include <string>
#include <vector>

class Canvas;

class ImageList {
 public:
  ImageList(std::string name, int width, int height, bool masked);

  // Adds the picture (cut or padded to the list's size); returns its number.
  int Add(const QImage& picture);
  // Adds the part of `sheet` at (x, y) of the list's size.
  int AddFromSheet(const QImage& sheet, int x, int y);
  void Clear() { images_.clear(); }

  int Count() const { return static_cast<int>(images_.size()); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // A number outside 0..Count()-1 stops with a message naming the list.
  const QImage& Image(int index) const;
  void Draw(Canvas& canvas, int x, int y, int index) const;

 private:
  std::string name_;
  int width_, height_;
  bool masked_;
  std::vector<QImage> images_;
};
