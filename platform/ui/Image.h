#pragma once
// An image control: its picture drawn at its own size from the top-left corner,
// clipped to the control.

#include "ui/Control.h"

#include <QImage>

class TPicture {
public:
    // Takes BMP data, as form data holds it.
    void LoadFromData(const QByteArray& data);
    const QImage& Graphic() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

private:
    QImage image_;
};

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    const char* ClassName() const override { return "TImage"; }

    TPicture& Picture() { return picture_; }
    void PaintWidget(QPainter& painter) override;

private:
    TPicture picture_;
};
