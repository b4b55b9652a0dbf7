/*
 * Decodes PNG bytes into premultiplied 32-bit pixels and encodes such pixels as PNG bytes, both
 * through the Windows imaging components. Each call starts from a fresh imaging factory made once
 * the COM apartment is ensured. Decoding reports any failure as an empty result, while encoding
 * turns each failed HRESULT into an IOException through Check. Encoding converts the pixels to
 * straight alpha, writes one frame into a memory stream and reads that stream back as the result.
 */
#include "framework/win32/picture_codec.h"

#include "framework/win32/win32_api.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "framework/object/exceptions.h"
#include "framework/win32/com_apartment.h"
#include "framework/win32/system_error.h"

namespace framework::win32 {

using Microsoft::WRL::ComPtr;

namespace {

// Gives a null pointer when the factory cannot be made; the HRESULT is dropped, so both callers
// test the pointer instead.
ComPtr<IWICImagingFactory> ImagingFactory() {
  EnsureComApartment();
  ComPtr<IWICImagingFactory> factory;
  CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
  return factory;
}

// Refuses a frame of any other size, so the image returned always matches the size the caller
// stated; premultiplied BGRA bytes read as little-endian 32-bit values are 0xAARRGGBB.
std::optional<PixelImage> DecodeFrame(IWICImagingFactory& factory, IWICBitmapFrameDecode& frame, int expectedWidth,
                                      int expectedHeight) {
  UINT width = 0, height = 0;
  if (FAILED(frame.GetSize(&width, &height)) || width != static_cast<UINT>(expectedWidth) ||
      height != static_cast<UINT>(expectedHeight))
    return std::nullopt;
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory.CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(&frame, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return std::nullopt;
  PixelImage image{static_cast<int>(width), static_cast<int>(height),
                   std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  // Rows are packed with no padding: a 100-pixel row is 400 bytes, and the whole copy is stride
  // times height bytes.
  const UINT stride = width * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(image.pixels.data()))))
    return std::nullopt;
  return image;
}

// The HRESULT is looked up as a system message; where the lookup gives only its generic text
// starting with "system error", the HRESULT is shown instead as eight hex digits after "error ".
std::string Describe(HRESULT result) {
  std::string text = SystemErrorText(static_cast<DWORD>(result));
  if (text.rfind("system error", 0) == 0) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    text = std::string("error ") + code;
  }
  return text;
}

void Check(HRESULT result) {
  if (FAILED(result)) throw IOException("The picture could not be encoded as PNG: " + Describe(result));
}

// Reads the whole stream from its start, sized by Stat; Stat, Seek and Read failures go through
// Check, and a short read raises rather than returning a truncated file.
std::vector<std::uint8_t> StreamBytes(IStream& stream) {
  STATSTG status{};
  Check(stream.Stat(&status, STATFLAG_NONAME));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.cbSize.QuadPart));
  Check(stream.Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr));
  ULONG read = 0;
  Check(stream.Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read));
  if (read != bytes.size()) throw IOException("The encoded picture could not be read back");
  return bytes;
}

}  // namespace

// Only the first frame is decoded; bytes beyond MAXDWORD are refused up front because the memory
// stream takes a DWORD length.
std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> file, int width, int height) {
  ComPtr<IWICImagingFactory> factory = ImagingFactory();
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  if (!factory || file.size() > MAXDWORD || FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()), static_cast<DWORD>(file.size()))) ||
      FAILED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, &decoder)) ||
      FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) ||
      FAILED(decoder->GetFrame(0, &frame)))
    return std::nullopt;
  return DecodeFrame(*factory.Get(), *frame.Get(), width, height);
}

// Wraps the caller's pixels with a packed stride of width times four bytes, so the view's pixel
// count is expected to be width times height.
std::vector<std::uint8_t> EncodePng(const PixelView& picture) {
  ComPtr<IWICImagingFactory> factory = ImagingFactory();
  if (!factory) throw IOException("The picture could not be encoded as PNG: the imaging components are missing");
  const UINT width = static_cast<UINT>(picture.width), height = static_cast<UINT>(picture.height);
  ComPtr<IWICBitmap> source;
  Check(factory->CreateBitmapFromMemory(width, height, GUID_WICPixelFormat32bppPBGRA, width * 4,
                                        static_cast<UINT>(picture.pixels.size_bytes()),
                                        reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(picture.pixels.data())),
                                        &source));
  // PNG keeps straight alpha, so the premultiplied source is converted to unpremultiplied BGRA
  // before it is written.
  ComPtr<IWICFormatConverter> straight;
  Check(factory->CreateFormatConverter(&straight));
  Check(straight->Initialize(source.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                             WICBitmapPaletteTypeCustom));
  ComPtr<IStream> stream;
  // TRUE lets the stream free its memory when it is released.
  Check(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
  ComPtr<IWICBitmapEncoder> encoder;
  Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder));
  Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
  ComPtr<IWICBitmapFrameEncode> frame;
  Check(encoder->CreateNewFrame(&frame, nullptr));
  // A null property bag leaves every encoder option at its default.
  Check(frame->Initialize(nullptr));
  Check(frame->SetSize(width, height));
  // SetPixelFormat may change the format to the nearest the encoder supports; the value it gives
  // back is not checked.
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  Check(frame->SetPixelFormat(&format));
  Check(frame->WriteSource(straight.Get(), nullptr));
  // The frame is committed before the encoder; only after both commits does the stream hold the
  // complete file.
  Check(frame->Commit());
  Check(encoder->Commit());
  return StreamBytes(*stream.Get());
}

}  // namespace framework::win32
