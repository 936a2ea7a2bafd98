#pragma once
// Little-endian field codecs for the record files. Records are written and read field
// by field, never by copying structs, so the layout on disk is the layout of the file.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/pstring.h"
#include "core/types.h"

class ByteWriter {
 public:
  void U8(u8 v) { bytes_.push_back(v); }
  void U16(u16 v) {
    U8(static_cast<u8>(v & 0xFF));
    U8(static_cast<u8>(v >> 8));
  }
  void U32(u32 v) {
    U16(static_cast<u16>(v & 0xFFFF));
    U16(static_cast<u16>(v >> 16));
  }
  void I8(i8 v) { U8(static_cast<u8>(v)); }
  void I32(i32 v) { U32(static_cast<u32>(v)); }
  void F32(float v) {
    u32 bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
  }
  // Length byte, then the full capacity; bytes past the length are written as 0.
  template <std::size_t N>
  void Str(const PString<N>& s) {
    U8(static_cast<u8>(s.size()));
    for (std::size_t i = 0; i < N; ++i) U8(i < s.size() ? static_cast<u8>(s.chars()[i]) : 0);
  }
  void Zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }

  const std::vector<u8>& bytes() const { return bytes_; }
  std::vector<u8>& bytes() { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::vector<u8> bytes_;
};

class ByteReader {
 public:
  // `source` names the file in error messages.
  ByteReader(const u8* data, std::size_t size, std::string source)
      : data_(data), size_(size), source_(std::move(source)) {}
  ByteReader(const std::vector<u8>& bytes, std::string source)
      : ByteReader(bytes.data(), bytes.size(), std::move(source)) {}
  // The reader keeps a pointer into the bytes: a vector that dies with the statement
  // would leave it reading freed memory.
  ByteReader(std::vector<u8>&& bytes, std::string source) = delete;

  u8 U8() {
    Need(1);
    return data_[pos_++];
  }
  u16 U16() {
    u16 lo = U8();
    return static_cast<u16>(lo | (U8() << 8));
  }
  u32 U32() {
    u32 lo = U16();
    return lo | (static_cast<u32>(U16()) << 16);
  }
  i8 I8() { return static_cast<i8>(U8()); }
  i32 I32() { return static_cast<i32>(U32()); }
  float F32() {
    u32 bits = U32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  // A stored length above the capacity is bad data, not something to cut.
  template <std::size_t N>
  PString<N> Str() {
    std::size_t at = pos_;
    u8 length = U8();
    Need(N);
    if (length > N)
      FailDataFile(source_, "string at byte " + std::to_string(at) + " has length " +
                                std::to_string(length) + ", above its capacity " + std::to_string(N));
    PString<N> s(std::string_view(reinterpret_cast<const char*>(data_ + pos_), length));
    pos_ += N;
    return s;
  }
  void Skip(std::size_t n) {
    Need(n);
    pos_ += n;
  }

  std::size_t pos() const { return pos_; }
  std::size_t remaining() const { return size_ - pos_; }
  const std::string& source() const { return source_; }

 private:
  void Need(std::size_t n) const {
    if (size_ - pos_ < n)
      FailDataFile(source_, "ends at byte " + std::to_string(size_) + ", " + std::to_string(n) +
                                " more expected at byte " + std::to_string(pos_));
  }

  const u8* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::string source_;
};
