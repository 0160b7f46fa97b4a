// Writes a picture drawn by one of the picture scripts as a JPEG file: rows of red, green and
// blue bytes, top row first. Included by each script, which is built on its own.
#pragma once

#include <cstdio>

#include <jpeglib.h>

#include <filesystem>
#include <vector>

inline bool WriteRgbJpeg(const std::filesystem::path& path,
                         const std::vector<unsigned char>& pixels, int width, int height,
                         int quality) {
  FILE* out = std::fopen(path.string().c_str(), "wb");
  if (out == nullptr) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int row = 0; row < height; ++row) {
    JSAMPROW line =
        const_cast<unsigned char*>(pixels.data()) + static_cast<size_t>(row) * width * 3;
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(out) == 0;
}
