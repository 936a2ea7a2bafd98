#pragma once
// Length-prefixed strings of a fixed capacity: one length byte and N character bytes.
// Assigning a longer text keeps its first N characters, as the records always have.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "core/types.h"

template <std::size_t N>
class PString {
  static_assert(N >= 1 && N <= 255);

 public:
  static constexpr std::size_t kCapacity = N;

  PString() = default;
  PString(std::string_view text) { Assign(text); }  // NOLINT: implicit like the original strings
  PString(const char* text) { Assign(text); }       // NOLINT

  PString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  PString& operator=(const char* text) {
    Assign(text);
    return *this;
  }

  // The text may be a view of this very string (a trim), and an empty view may carry no
  // data pointer: move what is kept first, then zero the tail.
  void Assign(std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    if (n > 0) std::memmove(chars_.data(), text.data(), n);
    std::fill(chars_.begin() + static_cast<std::ptrdiff_t>(n), chars_.end(), '\0');
    length_ = static_cast<u8>(n);
  }

  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  std::string_view view() const { return {chars_.data(), length_}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT

  // The stored bytes; bytes past the length are always 0.
  const std::array<char, N>& chars() const { return chars_; }

  friend bool operator==(const PString& a, const PString& b) { return a.view() == b.view(); }
  friend bool operator==(const PString& a, std::string_view b) { return a.view() == b; }
  // Without it a comparison with a literal would be ambiguous between the two above.
  friend bool operator==(const PString& a, const char* b) { return a.view() == std::string_view(b); }

 private:
  u8 length_ = 0;
  std::array<char, N> chars_{};
};

// The text without the blanks before and after it (names are stored padded).
inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}
