#include "gif_writer.h"

#include <array>
#include <vector>

#include <gif_lib.h>

namespace velmar::qt {
namespace {

constexpr int kColours = 256;

// Loops for ever: the application extension that browsers and viewers read.
bool PutLoopForEver(GifFileType* file)
{
    static constexpr std::array<GifByteType, 11> kName = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static constexpr std::array<GifByteType, 3> kLoops = {1, 0, 0};  // sub-block 1, count 0: for ever
    return EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(file, kName.size(), kName.data()) == GIF_OK &&
           EGifPutExtensionBlock(file, kLoops.size(), kLoops.data()) == GIF_OK &&
           EGifPutExtensionTrailer(file) == GIF_OK;
}

bool PutDelay(GifFileType* file, int delayCentiseconds)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delayCentiseconds;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> bytes{};
    const auto length = static_cast<int>(EGifGCBToExtension(&control, bytes.data()));
    return EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, length, bytes.data()) == GIF_OK;
}

}  // namespace

GifWriter::GifWriter(const QString& path)
{
    int error = 0;
    file_ = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (file_ != nullptr) {
        EGifSetGifVersion(file_, true);
    }
}

GifWriter::~GifWriter()
{
    Close();
}

void GifWriter::Start(const QSize& size)
{
    size_ = size;
    ok_ = EGifPutScreenDesc(file_, size.width(), size.height(), 8, 0, nullptr) == GIF_OK && PutLoopForEver(file_);
}

// Qt finds each picture's palette: the board's and the tree's few colours, and their edges' blends.
void GifWriter::Add(const QImage& picture, int delayCentiseconds)
{
    if (!ok()) {
        return;
    }
    if (size_.isEmpty()) {
        Start(picture.size());
    }
    const QImage indexed = picture.convertToFormat(QImage::Format_RGB32)
                               .copy(QRect(QPoint(0, 0), size_))
                               .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    std::vector<GifColorType> colours(kColours);
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < table.size() && i < kColours; ++i) {
        colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(table[i])),
                                                static_cast<GifByteType>(qGreen(table[i])),
                                                static_cast<GifByteType>(qBlue(table[i]))};
    }
    ColorMapObject* palette = GifMakeMapObject(kColours, colours.data());
    ok_ = palette != nullptr && PutDelay(file_, delayCentiseconds) &&
          EGifPutImageDesc(file_, 0, 0, size_.width(), size_.height(), false, palette) == GIF_OK;
    GifFreeMapObject(palette);
    for (int y = 0; ok_ && y < size_.height(); ++y) {
        // giflib takes the line as it is, without keeping it.
        auto* line = const_cast<GifPixelType*>(indexed.constScanLine(y));
        ok_ = EGifPutLine(file_, line, size_.width()) == GIF_OK;
    }
}

bool GifWriter::Close()
{
    if (file_ == nullptr) {
        return false;
    }
    int error = 0;
    const bool closed = EGifCloseFile(file_, &error) == GIF_OK;
    file_ = nullptr;
    return closed && ok_ && !size_.isEmpty();
}

}  // namespace velmar::qt
