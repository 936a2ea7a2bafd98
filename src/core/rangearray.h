/*
 * Maps a declared index range onto a std::array that starts at 0. Both templates do their index
 * arithmetic in a private Slot function, which each subscript calls and which reports to
 * FailTableIndex before an element is touched. Fill and the iterators cover the whole table, so
 * they need no index check.
 */
#pragma once
// Fixed-capacity tables with a declared index range. Every index is checked: one
// outside the range stops with a message naming the table, never a silent write.
#include <algorithm>
#include <array>
#include <cstddef>

#include "core/errors.h"

template <typename T, long Lo, long Hi>
class RangeArray {
  static_assert(Lo <= Hi);

 public:
  static constexpr long kLo = Lo;
  static constexpr long kHi = Hi;
  // Both ends count: -1..3 gives 5 elements.
  static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

  // Only the pointer to the name is kept, so the text must outlive the table; a string literal
  // does. The elements start value-initialised, which is zero for numbers.
  constexpr RangeArray(const char* name = "table") : name_(name), items_{} {}

  T& operator[](long i) { return items_[Slot(i)]; }
  const T& operator[](long i) const { return items_[Slot(i)]; }

  // Lets a caller test a doubtful index first, as a failed subscript does not hand back a default.
  static constexpr bool InRange(long i) { return i >= Lo && i <= Hi; }
  void Fill(const T& value) { items_.fill(value); }
  const char* Name() const { return name_; }

  T* begin() { return items_.data(); }
  T* end() { return items_.data() + kSize; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + kSize; }

 private:
  std::size_t Slot(long i) const {
    if (!InRange(i)) FailTableIndex(name_, i, Lo, Hi);
    // In a table declared 5..9, index 7 lands in slot 2.
    return static_cast<std::size_t>(i - Lo);
  }

  const char* name_;
  std::array<T, kSize> items_;
};

// A two-index table, read as t(x, y); the cells of one x lie together.
template <typename T, long XLo, long XHi, long YLo, long YHi>
class RangeArray2D {
 public:
  static constexpr long kXLo = XLo, kXHi = XHi, kYLo = YLo, kYHi = YHi;
  static constexpr std::size_t kColumn = static_cast<std::size_t>(YHi - YLo + 1);
  static constexpr std::size_t kSize = static_cast<std::size_t>(XHi - XLo + 1) * kColumn;

  constexpr RangeArray2D(const char* name = "table") : name_(name), items_{} {}

  T& operator()(long x, long y) { return items_[Slot(x, y)]; }
  const T& operator()(long x, long y) const { return items_[Slot(x, y)]; }

  static constexpr bool InRange(long x, long y) {
    return x >= XLo && x <= XHi && y >= YLo && y <= YHi;
  }
  void Fill(const T& value) { items_.fill(value); }
  const char* Name() const { return name_; }

 private:
  std::size_t Slot(long x, long y) const {
    if (!InRange(x, y)) FailTableIndex(name_, x, y, XLo, XHi, YLo, YHi);
    // With x in 1..3 and y in 0..4, kColumn is 5 and cell (2, 3) lands in slot 1 * 5 + 3 = 8.
    return static_cast<std::size_t>(x - XLo) * kColumn + static_cast<std::size_t>(y - YLo);
  }

  const char* name_;
  std::array<T, kSize> items_;
};
