// JPEG pictures decoded with libjpeg.
#include "platform/picture.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <jpeglib.h>

namespace {

struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf resume;
};

void OnJpegError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  std::longjmp(errors->resume, 1);
}

// Warnings (a picture cut short, say) are no reason to refuse it and are not printed.
void OnJpegMessage(j_common_ptr) {}

bool TooManyPixels(long long width, long long height) {
  return width * height > kMaxPicturePixels;
}

// The libjpeg calls; an error of the library comes back here through longjmp, so this frame
// holds nothing that needs destroying and changes only what the caller owns.
// Reads the header (every marker before the first scan) and checks the size it gives.
bool StartReading(jpeg_decompress_struct& info, std::string_view bytes) {
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK &&
         !TooManyPixels(info.image_width, info.image_height);
}

bool ReadSize(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes,
              Bitmap& size) {
  if (setjmp(errors.resume)) return false;
  if (!StartReading(info, bytes)) return false;
  size.width = static_cast<int>(info.image_width);
  size.height = static_cast<int>(info.image_height);
  return true;
}

bool Decompress(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes,
                Bitmap& decoded) {
  if (setjmp(errors.resume)) return false;
  if (!StartReading(info, bytes)) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  decoded.width = static_cast<int>(info.output_width);
  decoded.height = static_cast<int>(info.output_height);
  decoded.rgb.assign(static_cast<size_t>(decoded.width) * decoded.height * 3, 0);
  while (info.output_scanline < info.output_height) {
    unsigned char* row =
        decoded.rgb.data() + static_cast<size_t>(info.output_scanline) * decoded.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

namespace {

// Runs one of the readers above with the library's errors caught; `picture` changes only when
// it succeeds.
template <typename Reader>
bool ReadJpeg(std::string_view bytes, Bitmap& picture, Reader read) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.output_message = OnJpegMessage;
  Bitmap result;
  const bool read_ok = read(info, errors, bytes, result);
  jpeg_destroy_decompress(&info);
  if (read_ok) picture = std::move(result);
  return read_ok;
}

}  // namespace

bool DecodeJpeg(std::string_view bytes, Bitmap& picture) {
  return ReadJpeg(bytes, picture, Decompress);
}

bool ReadJpegSize(std::string_view bytes, Bitmap& size) {
  return ReadJpeg(bytes, size, ReadSize);
}
