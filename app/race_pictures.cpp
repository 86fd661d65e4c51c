/*
 * Decodes catalogue pictures from the resources into a pixmap cache, an image of their own or a
 * place inside a larger image, and converts rectangles between the view's coordinates and whole
 * device pixels.
 */
#include "app/race_pictures.h"

#include <QImageReader>
#include <cmath>

namespace plomvik {

namespace {
QString PictureFile(Holder h) { return QStringLiteral(":/pictures/%1.png").arg(HolderName(h)); }
}  // namespace

PictureCache::PictureCache() : pixmaps_(AllHolders().size() + 1) {}

const QPixmap& PictureCache::Get(Holder h) const
{
    static const QPixmap none;
    const auto at = size_t(h);
    if (h == Holder::None || at >= pixmaps_.size()) return none;
    QPixmap& p = pixmaps_[at];
    if (p.isNull()) p = QPixmap::fromImage(Decoded(h));
    return p;
}

QImage Decoded(Holder h)
{
    QImage p(PictureFile(h));
    if (p.isNull()) {
        p = QImage(PixelSize(h), QImage::Format_RGB32);
        p.fill(QColor(240, 255, 255));
    }
    return p;
}

bool DecodeInPlace(Holder h, QImage& into, QPoint at)
{
    const QSize size = PixelSize(h);
    if (into.format() != QImage::Format_RGB32 || !into.rect().contains(QRect(at, size))) return false;
    uchar* const corner = into.bits() + at.y() * into.bytesPerLine() + at.x() * 4;
    // This image borrows `into`'s memory and row stride, so decoded rows land in place. If the
    // reader allocates another buffer, constBits no longer equals corner and the result is false.
    QImage place(corner, size.width(), size.height(), into.bytesPerLine(), QImage::Format_RGB32);
    // A file of another size or kind is read into a buffer of its own.
    return QImageReader(PictureFile(h)).read(&place) && place.constBits() == corner;
}

QRect DeviceGrid::Device(const QRectF& r) const
{
    // At 1.5 with no phase, left 1 and width 1 span 1.5 to 3, so device pixels 1 and 2 are taken.
    return QRectF(r.topLeft() * dpr + phase, r.size() * dpr).toAlignedRect();
}

QRectF DeviceGrid::Logical(const QRect& device) const
{
    return QRectF((QPointF(device.topLeft()) - phase) / dpr, QSizeF(device.size()) / dpr);
}

}  // namespace plomvik
