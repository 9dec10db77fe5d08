#include "gif_writer.h"

#include <wincodec.h>

#include <algorithm>
#include <array>
#include <vector>

namespace velmar::win32 {
namespace {

template <class Interface>
void Release(Interface*& object)
{
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}

// The application extension that makes viewers play the GIF again and again.
void LoopForever(IWICBitmapEncoder* encoder)
{
    IWICMetadataQueryWriter* writer = nullptr;
    if (FAILED(encoder->GetMetadataQueryWriter(&writer))) {
        return;  // the encoder writes no loop: the GIF plays once
    }
    std::array<unsigned char, 11> application = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    PROPVARIANT value{};
    value.vt = VT_UI1 | VT_VECTOR;
    value.caub.cElems = application.size();
    value.caub.pElems = application.data();
    writer->SetMetadataByName(L"/appext/Application", &value);
    std::array<unsigned char, 5> data = {3, 1, 0, 0, 0};  // a sub-block: loop, 0 times = for ever
    value.caub.cElems = data.size();
    value.caub.pElems = data.data();
    writer->SetMetadataByName(L"/appext/Data", &value);
    writer->Release();
}

void SetDelay(IWICBitmapFrameEncode* frame, int delayCentiseconds)
{
    IWICMetadataQueryWriter* writer = nullptr;
    if (FAILED(frame->GetMetadataQueryWriter(&writer))) {
        return;
    }
    PROPVARIANT value{};
    value.vt = VT_UI2;
    value.uiVal = static_cast<USHORT>(delayCentiseconds);
    writer->SetMetadataByName(L"/grctlext/Delay", &value);
    writer->Release();
}

// The picture's own colours, when it has no more than a GIF holds: a
// palette made from them keeps every colour exact, where a reduced one
// shifts even white a little.
std::vector<WICColor> ExactColours(HBITMAP picture)
{
    BITMAP size{};
    GetObjectW(picture, sizeof size, &size);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size.bmWidth, -size.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<WICColor> pixels(static_cast<std::size_t>(size.bmWidth) * static_cast<std::size_t>(size.bmHeight));
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, picture, 0, static_cast<UINT>(size.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    std::vector<WICColor> colours;
    for (const WICColor pixel : pixels) {
        const WICColor opaque = pixel | 0xFF000000U;
        if (std::ranges::find(colours, opaque) == colours.end()) {
            if (colours.size() == 256) {
                return {};
            }
            colours.push_back(opaque);
        }
    }
    return colours;
}

}  // namespace

GifWriter::GifWriter(const std::wstring& path)
{
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);
    ok_ =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory_))) &&
        SUCCEEDED(factory_->CreateStream(&stream_)) &&
        SUCCEEDED(stream_->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(factory_->CreateEncoder(GUID_ContainerFormatGif, nullptr, &encoder_)) &&
        SUCCEEDED(encoder_->Initialize(stream_, WICBitmapEncoderNoCache));
    if (ok_) {
        LoopForever(encoder_);
    }
}

GifWriter::~GifWriter()
{
    Release(encoder_);
    Release(stream_);
    Release(factory_);
    if (comStarted_) {
        CoUninitialize();
    }
}

bool GifWriter::Add(HBITMAP picture, int delayCentiseconds)
{
    if (!ok_) {
        return false;
    }
    IWICBitmap* bitmap = nullptr;
    IWICPalette* palette = nullptr;
    IWICFormatConverter* indexed = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    UINT width = 0;
    UINT height = 0;
    WICPixelFormatGUID format = GUID_WICPixelFormat8bppIndexed;
    ok_ = SUCCEEDED(factory_->CreateBitmapFromHBITMAP(picture, nullptr, WICBitmapIgnoreAlpha, &bitmap)) &&
          SUCCEEDED(bitmap->GetSize(&width, &height)) && SUCCEEDED(factory_->CreatePalette(&palette));
    std::vector<WICColor> colours = ExactColours(picture);
    ok_ = ok_ &&
          SUCCEEDED(colours.empty() ? palette->InitializeFromBitmap(bitmap, 256, FALSE)
                                    : palette->InitializeCustom(colours.data(), static_cast<UINT>(colours.size()))) &&
          SUCCEEDED(factory_->CreateFormatConverter(&indexed)) &&
          SUCCEEDED(indexed->Initialize(bitmap, GUID_WICPixelFormat8bppIndexed, WICBitmapDitherTypeNone, palette, 0.0,
                                        WICBitmapPaletteTypeCustom)) &&
          SUCCEEDED(encoder_->CreateNewFrame(&frame, &options)) && SUCCEEDED(frame->Initialize(options)) &&
          SUCCEEDED(frame->SetSize(width, height)) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
          SUCCEEDED(frame->SetPalette(palette));
    if (ok_) {
        SetDelay(frame, delayCentiseconds);
        ok_ = SUCCEEDED(frame->WriteSource(indexed, nullptr)) && SUCCEEDED(frame->Commit());
    }
    Release(options);
    Release(frame);
    Release(indexed);
    Release(palette);
    Release(bitmap);
    return ok_;
}

bool GifWriter::Finish()
{
    ok_ = ok_ && SUCCEEDED(encoder_->Commit());
    return ok_;
}

}  // namespace velmar::win32
