#pragma once

#include <string>

#include "win32.h"

struct IWICImagingFactory;
struct IWICStream;
struct IWICBitmapEncoder;

namespace velmar::win32 {

// A GIF, picture by picture, as the Windows Imaging Component writes it:
// a palette of each picture's own colours, each with its delay, played
// over and over. Wine 8's encoder keeps neither the delays nor the loop
// (its metadata writers are stubs): there the GIF plays once, at the
// viewer's own pace.
class GifWriter {
public:
    explicit GifWriter(const std::wstring& path);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // A picture of the size of the first one; false once anything failed.
    bool Add(HBITMAP picture, int delayCentiseconds);
    // The file complete; false when it could not be written.
    bool Finish();

private:
    bool ok_ = false;
    bool comStarted_ = false;
    IWICImagingFactory* factory_ = nullptr;
    IWICStream* stream_ = nullptr;
    IWICBitmapEncoder* encoder_ = nullptr;
};

}  // namespace velmar::win32
