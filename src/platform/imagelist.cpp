/*
 * Cuts pictures to one size, stores them in the order they were added and draws them by that
 * index.
 */
#include "platform/imagelist.h"

#include "core/errors.h"
#include "platform/canvas.h"

ImageList::ImageList(std::string name, int width, int height, bool masked)
    : name_(std::move(name)), width_(width), height_(height), masked_(masked) {}

int ImageList::Add(const QImage& picture) { return AddFromSheet(picture, 0, 0); }

int ImageList::AddFromSheet(const QImage& sheet, int x, int y) {
  // copy pads what lies beyond the sheet's edge, so a cell there still gets the full size.
  QImage cell = sheet.copy(x, y, width_, height_).convertToFormat(QImage::Format_RGB32);
  images_.push_back(masked_ ? WithTransparentColour(cell, qRgb(255, 255, 255)) : cell);
  return Count() - 1;
}

// The reference points into images_: a later Add or Clear can invalidate it.
const QImage& ImageList::Image(int index) const {
  if (index < 0 || index >= Count()) FailTableIndex(name_.c_str(), index, 0, Count() - 1);
  return images_[static_cast<std::size_t>(index)];
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const { canvas.Draw(x, y, Image(index)); }
