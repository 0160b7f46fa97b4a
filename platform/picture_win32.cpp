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
  // Holds one reference and releases it on destruction; copying is deleted so that Release runs
  // only once.
  ComPointer() = default;
  ~ComPointer() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  Interface* operator->() const { return pointer_; }
  Interface* Get() const { return pointer_; }
  // Gives the address of the pointer for a COM call that returns an interface through an out
  // parameter.
  Interface** Out() { return &pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// COM for this thread while the decoding runs; one already started in another mode serves too.
class ComScope {
 public:
  // SUCCEEDED also covers S_FALSE, for a thread where COM was already started in this mode, which
  // still needs its own CoUninitialize. A thread already in another mode fails the call, is not
  // uninitialized, and decodes within its existing COM.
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
  // The start-of-image marker followed by the first byte of the next marker.
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 &&
         static_cast<unsigned char>(bytes[2]) == 0xFF;
}

// The first frame of a JPEG held in memory, and the factory that opened it. The stream reads
// the caller's bytes in place; they outlive it.
class JpegFrame {
 public:
  bool Open(std::string_view bytes) {
    // The memory stream takes its size as a DWORD, so a larger buffer is refused. The cast drops
    // const only because the API takes a non-const BYTE*.
    if (!IsJpeg(bytes) || bytes.size() > 0xFFFFFFFFu) return false;
    auto* const data = reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()));
    // The && chain stops at the first failure, and each call uses the pointer filled in by the
    // call before it. On destruction the members are released in reverse order: frame, decoder,
    // stream, factory.
    return SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IWICImagingFactory,
                                        reinterpret_cast<void**>(factory_.Out()))) &&
           SUCCEEDED(factory_->CreateStream(stream_.Out())) &&
           SUCCEEDED(stream_->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))) &&
           SUCCEEDED(factory_->CreateDecoderFromStream(
               stream_.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder_.Out())) &&
           SUCCEEDED(decoder_->GetFrame(0, frame_.Out()));
  }
  IWICBitmapFrameDecode* Get() const { return frame_.Get(); }

 private:
  ComPointer<IWICImagingFactory> factory_;
  ComPointer<IWICStream> stream_;
  ComPointer<IWICBitmapDecoder> decoder_;
  ComPointer<IWICBitmapFrameDecode> frame_;
};

bool SizeOf(IWICBitmapSource* source, UINT& width, UINT& height) {
  // Zero sizes are refused, and the product is formed in long long so that two large UINTs cannot
  // overflow.
  return SUCCEEDED(source->GetSize(&width, &height)) && width != 0 && height != 0 &&
         static_cast<long long>(width) * height <= kMaxPicturePixels;
}

}  // namespace

bool DecodeJpeg(std::string_view bytes, Bitmap& picture) {
  // `com` is declared first so that it is destroyed last, after every COM pointer below has been
  // released.
  const ComScope com;
  JpegFrame frame;
  ComPointer<IWICBitmapSource> rgb;
  if (!frame.Open(bytes) ||
      FAILED(::WICConvertBitmapSource(GUID_WICPixelFormat24bppRGB, frame.Get(), rgb.Out()))) {
    return false;
  }
  UINT width = 0;
  UINT height = 0;
  if (!SizeOf(rgb.Get(), width, height)) return false;
  Bitmap decoded;
  decoded.width = static_cast<int>(width);
  decoded.height = static_cast<int>(height);
  decoded.rgb.assign(static_cast<size_t>(width) * height * 3, 0);
  // The stride is width * 3 with no padding, so the rows pack tightly into the buffer.
  if (FAILED(rgb->CopyPixels(nullptr, width * 3, static_cast<UINT>(decoded.rgb.size()),
                             decoded.rgb.data()))) {
    return false;
  }
  picture = std::move(decoded);
  return true;
}

bool ReadJpegSize(std::string_view bytes, Bitmap& size) {
  const ComScope com;
  JpegFrame frame;
  UINT width = 0;
  UINT height = 0;
  // Only the frame is opened; no pixel conversion or copy is made.
  if (!frame.Open(bytes) || !SizeOf(frame.Get(), width, height)) return false;
  size = Bitmap{static_cast<int>(width), static_cast<int>(height), {}};
  return true;
}
