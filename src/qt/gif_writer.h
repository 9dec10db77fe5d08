#pragma once

#include <QImage>
#include <QString>

struct GifFileType;

namespace velmar::qt {

// An animated GIF that loops for ever, written picture by picture with
// giflib: each picture with a palette of its own and how long it stays.
class GifWriter {
public:
    explicit GifWriter(const QString& path);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    bool ok() const { return file_ != nullptr && ok_; }
    // Every picture has the size of the first.
    void Add(const QImage& picture, int delayCentiseconds);
    // False when any of it could not be written.
    bool Close();

private:
    void Start(const QSize& size);

    GifFileType* file_ = nullptr;
    QSize size_;
    bool ok_ = true;
};

}  // namespace velmar::qt
