// JPEG pictures decoded with the Windows Imaging Component.
#include "platform/picture.h"

#include <objbase.h>
#include <wincodec.h>

#include <utility>

namespace {

// A COM interface pointer, released when it goes.
template <typename Interface>
class ComPointer {
 public:
  ComPointer() = default;
  ~ComPointer() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  Interface* operator->() const { return pointer_; }
  Interface* Get() const { return pointer_; }
  Interface** Out() { return &pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// COM for this thread while the decoding runs; one already started in another mode serves too.
class ComScope {
 public:
  ComScope() : started_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComScope() {
    if (started_) ::CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool started_;
};

bool IsJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 &&
         static_cast<unsigned char>(bytes[2]) == 0xFF;
}

}  // namespace

bool DecodeJpeg(std::string_view bytes, Bitmap& picture) {
  if (!IsJpeg(bytes) || bytes.size() > 0xFFFFFFFFu) return false;
  const ComScope com;
  ComPointer<IWICImagingFactory> factory;
  if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())))) {
    return false;
  }
  ComPointer<IWICStream> stream;
  ComPointer<IWICBitmapDecoder> decoder;
  ComPointer<IWICBitmapFrameDecode> frame;
  ComPointer<IWICBitmapSource> rgb;
  // The stream reads the caller's bytes in place; they outlive it.
  auto* const data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
  if (FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) ||
      FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.Out())) ||
      FAILED(decoder->GetFrame(0, frame.Out())) ||
      FAILED(::WICConvertBitmapSource(GUID_WICPixelFormat24bppRGB, frame.Get(), rgb.Out()))) {
    return false;
  }
  UINT width = 0;
  UINT height = 0;
  if (FAILED(rgb->GetSize(&width, &height)) || width == 0 || height == 0 ||
      static_cast<long long>(width) * height > kMaxPicturePixels) {
    return false;
  }
  Bitmap decoded;
  decoded.width = static_cast<int>(width);
  decoded.height = static_cast<int>(height);
  decoded.rgb.assign(static_cast<size_t>(width) * height * 3, 0);
  if (FAILED(rgb->CopyPixels(nullptr, width * 3, static_cast<UINT>(decoded.rgb.size()),
                             decoded.rgb.data()))) {
    return false;
  }
  picture = std::move(decoded);
  return true;
}
