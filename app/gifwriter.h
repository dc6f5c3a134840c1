// Writes an image as a GIF file (the picture format the pages name for their
// logos; the toolkit reads GIF but does not write it).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tamlor {

// The image reduced to at most 256 colours, LZW-compressed, as GIF89a bytes.
QByteArray EncodeGif(const QImage& image);
// EncodeGif written to a file; false when the file cannot be written.
bool WriteGif(const QImage& image, const QString& fileName);

}  // namespace tamlor
