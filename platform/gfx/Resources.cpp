/*
 * Reads embedded resources whole through QFile; both loaders ignore the module handle.
 */
#include "Resources.h"

#include <QFile>

// Holds its own address, giving a non-null value without a real module.
const HINSTANCE HInstance = &HInstance;

namespace {

QByteArray ReadResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QByteArray LoadBitmapA(HINSTANCE, const char* name)
{
    return ReadResource(QStringLiteral(":/bitmaps/") + QString::fromLatin1(name));
}

std::string LoadStringA(HINSTANCE, unsigned id)
{
    return ReadResource(QStringLiteral(":/strings/") + QString::number(id)).toStdString();
}
