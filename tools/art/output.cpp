// Files of the game folder: Windows bitmaps, JPEG pictures, 16-bit PCM sounds.
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <jpeglib.h>

#include "art.h"

namespace art {
namespace {

// Appends the low 16 bits, low byte first, whatever the byte order of the host: 0x1234 becomes 34
// 12. Put32 builds on it and sends the low half first, so both give the little-endian order that
// BMP and WAV headers need.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

// Creates the folders above the path first, because an ofstream does not. A failed open leaves the
// stream in a failed state, so the one check after the write reports that too.
void WriteBytes(const std::vector<uint8_t>& bytes, const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// mgr must stay the first member: libjpeg knows only a pointer to it, and JpegFail casts that
// pointer back to the whole struct to reach jump.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};
// libjpeg expects error_exit not to return, so control jumps back to the setjmp in WriteJpeg,
// which turns the failure into an exception.
void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

}  // namespace

void WriteBmp(const QImage& image, const fs::path& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const uint32_t w = rgb.width(), h = rgb.height();
  // BMP rows fill whole groups of four bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives 16.
  const uint32_t stride = (w * 3 + 3) & ~3u;
  std::vector<uint8_t> b;
  b.reserve(54 + stride * h);
  b.push_back('B');
  b.push_back('M');
  Put32(b, 54 + stride * h);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);  // BITMAPINFOHEADER
  Put32(b, w);
  Put32(b, h);   // positive: rows stored bottom-up
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);   // no compression
  Put32(b, stride * h);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  // The test comes before the decrement, so the unsigned counter runs from h - 1 down to 0, and an
  // empty image writes no rows.
  for (uint32_t y = h; y-- > 0;) {
    const uint8_t* line = rgb.constScanLine(static_cast<int>(y));
    for (uint32_t x = 0; x < w; ++x) {
      // BMP wants blue, green, red, while Format_RGB888 holds red first.
      b.push_back(line[x * 3 + 2]);
      b.push_back(line[x * 3 + 1]);
      b.push_back(line[x * 3 + 0]);
    }
    for (uint32_t pad = w * 3; pad < stride; ++pad) b.push_back(0);
  }
  WriteBytes(b, path);
}

void WriteJpeg(const QImage& image, const fs::path& path, int quality) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  // Must follow jpeg_std_error, which fills in the default handlers; the default error_exit ends
  // the process.
  err.mgr.error_exit = JpegFail;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    throw std::runtime_error("cannot encode " + path.string());
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Reads in_color_space, so it comes after the input fields, and before the quality, which it
  // would reset.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Flushes the last data and sets the final buffer and size, so the copy below must wait for it.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  WriteBytes(bytes, path);
}

void WriteWav(const std::vector<float>& samples, int rate, const fs::path& path) {
  std::vector<uint8_t> b;
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The size counts what follows the first 8 bytes: 4 for WAVE, 24 for the format chunk, 8 for the
  // data chunk's head, then the samples.
  Put32(b, 36 + dataSize);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, static_cast<uint32_t>(rate));
  Put32(b, static_cast<uint32_t>(rate * 2));
  Put16(b, 2);
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, dataSize);
  for (float s : samples) {
    // Clamped before scaling, since 2.0 would become 65534 and not fit int16_t. Full scale is
    // symmetric: 1 gives 32767 and -1 gives -32767.
    const float c = s > 1.f ? 1.f : (s < -1.f ? -1.f : s);
    Put16(b, static_cast<uint16_t>(static_cast<int16_t>(c * 32767.f)));
  }
  WriteBytes(b, path);
}

void WritePng(const QImage& image, const fs::path& path) {
  fs::create_directories(path.parent_path());
  if (!image.save(QString::fromStdString(path.string()), "PNG"))
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
