#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

#include "core/errors.h"

namespace {

// Everything the decoder touches lives here, on the heap, so that the jump back from a
// library error leaves nothing half-built on the stack.
struct JpegJob {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf failed{};
  char message[JMSG_LENGTH_MAX] = {};
  std::vector<u8> rows;
  int width = 0, height = 0, components = 0;
  std::vector<QRgb> palette;
  jpeg_progress_mgr progress{};
  bool tooLarge = false;
  bool cutShort = false;
};

// Progressive pictures are decoded scan by scan; a few hundred bytes can hold thousands of
// scans and keep the decoder busy for seconds. Real pictures have about ten.
constexpr int kMostScans = 500;

void OnProgress(j_common_ptr info) {
  auto* d = reinterpret_cast<j_decompress_ptr>(info);
  if (d->input_scan_number <= kMostScans) return;
  auto* job = static_cast<JpegJob*>(info->client_data);
  std::snprintf(job->message, sizeof job->message, "more than %d scans", kMostScans);
  std::longjmp(job->failed, 1);
}

void OnError(j_common_ptr info) {
  auto* job = static_cast<JpegJob*>(info->client_data);
  (*info->err->format_message)(info, job->message);
  std::longjmp(job->failed, 1);
}

// Warnings are not the player's concern, but one: a file that ends before its picture does
// was cut short, and would show grey where the rest should be.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) static_cast<JpegJob*>(info->client_data)->cutShort = true;
}

void ConfigureDecoder(JpegJob& job, JpegColours colours) {
  jpeg_decompress_struct& info = job.info;
  info.scale_num = 1;
  info.scale_denom = 1;
  info.do_block_smoothing = TRUE;
  info.dct_method = JDCT_ISLOW;
  info.out_color_space = JCS_RGB;
  if (colours == JpegColours::Palette236) {
    info.quantize_colors = TRUE;
    info.desired_number_of_colors = 236;
    info.two_pass_quantize = TRUE;
    info.dither_mode = JDITHER_FS;
  }
}

// Returns false (with job.message set) when the library reported an error.
bool Decode(JpegJob& job, const std::vector<u8>& bytes, JpegColours colours) {
  job.info.err = jpeg_std_error(&job.errors);
  job.errors.error_exit = OnError;
  job.errors.emit_message = OnMessage;
  job.info.client_data = &job;
  if (setjmp(job.failed)) {
    jpeg_destroy_decompress(&job.info);
    return false;
  }
  jpeg_create_decompress(&job.info);
  jpeg_mem_src(&job.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&job.info, TRUE);
  // The size in the header is refused before a byte of the picture is decoded.
  job.width = static_cast<int>(job.info.image_width);
  job.height = static_cast<int>(job.info.image_height);
  if (job.info.image_width > MaxJpegWidth || job.info.image_height > MaxJpegHeight) {
    job.tooLarge = true;
    jpeg_destroy_decompress(&job.info);
    return false;
  }
  job.progress.progress_monitor = OnProgress;
  job.info.progress = &job.progress;
  ConfigureDecoder(job, colours);
  jpeg_start_decompress(&job.info);
  job.width = static_cast<int>(job.info.output_width);
  job.height = static_cast<int>(job.info.output_height);
  job.components = job.info.output_components;
  const std::size_t stride = static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.components);
  job.rows.assign(stride * static_cast<std::size_t>(job.height), 0);
  while (job.info.output_scanline < job.info.output_height) {
    JSAMPROW row = job.rows.data() + stride * job.info.output_scanline;
    jpeg_read_scanlines(&job.info, &row, 1);
  }
  if (job.info.quantize_colors) {
    for (int i = 0; i < job.info.actual_number_of_colors; ++i)
      job.palette.push_back(qRgb(job.info.colormap[0][i], job.info.colormap[1][i], job.info.colormap[2][i]));
  }
  jpeg_finish_decompress(&job.info);
  jpeg_destroy_decompress(&job.info);
  return true;
}

QImage ToImage(const JpegJob& job) {
  QImage image(job.width, job.height, QImage::Format_RGB32);
  if (image.isNull()) throw std::bad_alloc();
  const std::size_t stride = static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.components);
  for (int y = 0; y < job.height; ++y) {
    const u8* src = job.rows.data() + stride * static_cast<std::size_t>(y);
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < job.width; ++x) {
      if (!job.palette.empty()) {
        line[x] = job.palette[src[x]];
      } else {
        const u8* px = src + 3 * x;
        line[x] = qRgb(px[0], px[1], px[2]);
      }
    }
  }
  return image;
}

}  // namespace

QImage DecodeJpeg(const std::vector<u8>& bytes, const std::string& source, JpegColours colours) {
  if (bytes.empty()) FailDataFile(source, "is empty, a JPEG picture was expected");
  try {
    auto job = std::make_unique<JpegJob>();
    if (!Decode(*job, bytes, colours)) {
      if (job->tooLarge)
        FailDataFile(source, "is " + std::to_string(job->width) + " x " + std::to_string(job->height) +
                                 " pixels; the game shows JPEG pictures of at most " + std::to_string(MaxJpegWidth) +
                                 " x " + std::to_string(MaxJpegHeight));
      FailDataFile(source, std::string("is not a readable JPEG picture (") + job->message + ")");
    }
    if (job->cutShort) FailDataFile(source, "ends before its picture does: it was cut short");
    return ToImage(*job);
  } catch (const std::bad_alloc&) {
    FailDataFile(source, "cannot be decoded: not enough memory");
  }
}
