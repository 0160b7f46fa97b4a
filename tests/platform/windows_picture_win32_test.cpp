// JPEG pictures through the Windows Imaging Component: one made by its own encoder is decoded
// to the size and colour it was made with.

#define WIN32_LEAN_AND_MEAN
#include <objbase.h>
#include <wincodec.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace {

// A JPEG of one colour, width x height, as the Imaging Component's encoder writes it.
std::string SolidJpeg(UINT width, UINT height, BYTE red, BYTE green, BYTE blue) {
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IWICImagingFactory* factory = nullptr;
  IStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  std::string bytes;
  std::vector<BYTE> pixels;
  for (UINT i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {blue, green, red});
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
      SUCCEEDED(::CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, &encoder)) &&
      SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
      SUCCEEDED(frame->Initialize(nullptr)) && SUCCEEDED(frame->SetSize(width, height)) &&
      SUCCEEDED(frame->SetPixelFormat(&format)) && format == GUID_WICPixelFormat24bppBGR &&
      SUCCEEDED(
          frame->WritePixels(height, width * 3, static_cast<UINT>(pixels.size()), pixels.data())) &&
      SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit())) {
    HGLOBAL memory = nullptr;
    STATSTG status{};
    if (SUCCEEDED(::GetHGlobalFromStream(stream, &memory)) &&
        SUCCEEDED(stream->Stat(&status, STATFLAG_NONAME))) {
      const void* data = ::GlobalLock(memory);
      bytes.assign(static_cast<const char*>(data), static_cast<size_t>(status.cbSize.QuadPart));
      ::GlobalUnlock(memory);
    }
  }
  if (frame != nullptr) frame->Release();
  if (encoder != nullptr) encoder->Release();
  if (stream != nullptr) stream->Release();
  if (factory != nullptr) factory->Release();
  ::CoUninitialize();
  return bytes;
}

TEST(WindowsPictures, AJpegDecodesToItsSizeAndColour) {
  const std::string jpeg = SolidJpeg(8, 4, 200, 30, 40);
  ASSERT_FALSE(jpeg.empty()) << "the Imaging Component made no JPEG";
  Bitmap picture;
  ASSERT_TRUE(DecodeJpeg(jpeg, picture));
  EXPECT_EQ(picture.width, 8);
  EXPECT_EQ(picture.height, 4);
  ASSERT_EQ(picture.rgb.size(), 8u * 4 * 3);
  EXPECT_NEAR(picture.rgb[0], 200, 4);
  EXPECT_NEAR(picture.rgb[1], 30, 4);
  EXPECT_NEAR(picture.rgb[2], 40, 4);
  EXPECT_TRUE(DecodePicture(jpeg, picture));
  // Not a picture, or cut short before its first scan: refused, the picture left as it was.
  EXPECT_FALSE(DecodeJpeg("", picture));
  EXPECT_FALSE(DecodeJpeg("\xFF\xD8\xFF garbage after the start marker", picture));
  EXPECT_FALSE(DecodeJpeg(jpeg.substr(0, 20), picture));
  EXPECT_EQ(picture.width, 8);
}

}  // namespace
