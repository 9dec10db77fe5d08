#pragma once

#include <functional>

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

// The few controls Qt has no ready widget for, and the pictures.
namespace velmar::qt {

// The window icon of both windows, a small 4 x 4 board, and the info
// dialog's picture at its size. Made once and shared; the info picture only
// once the dialog first opens, as most games never show it.
struct Pictures {
    Pictures();

    const QPixmap& infoPicture() const;

    QIcon windowIcon;

private:
    mutable QPixmap infoPicture_;
};

// Default fonts off Windows run wider than the one the layout was made for;
// a smaller text reads better than a cut one.
void ShrinkToFit(QWidget* widget);

// A board square: its back colour inside a thin black border, whatever the
// desktop's palette; reports clicks and every mouse move over it.
class FeldLabel final : public QWidget {
public:
    explicit FeldLabel(QWidget* parent);

    QColor colour() const { return colour_; }
    void SetColour(const QColor& colour);

    std::function<void()> onClick;
    std::function<void()> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor colour_;
};

// A queen marker: a filled disc centred in its box; clicks pass through to the square.
class DameShape final : public QWidget {
public:
    DameShape(QWidget* parent, const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

// A label that reports double-clicks.
class DoubleClickLabel final : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace velmar::qt
