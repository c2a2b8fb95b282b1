/*
 * Decodes BMP bytes into the picture that the control later paints.
 */
#include "ui/Image.h"

#include "rtl/Exceptions.h"

#include <QPainter>

void TPicture::LoadFromData(const QByteArray& data)
{
    // Decoded apart from image_, so data that fails leaves the old picture in place.
    QImage image;
    if (!image.loadFromData(data, "BMP"))
        throw EInvalidOperation("Bitmap image is not valid");
    image_ = image;
}

TImage::TImage(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 105, 105);
}

void TImage::PaintWidget(QPainter& painter)
{
    painter.setClipRect(ClientRect());
    painter.drawImage(0, 0, picture_.Graphic());
}
