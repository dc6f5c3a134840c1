/*
 * Encodes images with EncodeGif, reads them back through Qt's GIF reader and compares pixels, then
 * checks the logo files that InstallLogoPictures writes into a temporary folder. Qt's GIF support
 * can be absent: the first test is then skipped, while the second drops only its size check and
 * still reads the signature from the raw bytes. The two tests share no state, so either can run
 * alone.
 */
#include "app/gifwriter.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>

namespace tamlor {
namespace {

// Reads the bytes back with the toolkit's own GIF reader.
QImage Decode(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  // A failed read gives a null image of size 0 by 0, so the callers' size assertions stop them
  // before a pixel is read.
  return reader.read();
}

TEST(GifWriter, ImagesComeBackAsTheyWereDrawn) {
  if (!QImageReader::supportedImageFormats().contains("gif")) GTEST_SKIP() << "no GIF reader";
  // A few flat colours (exact after the palette), then a noisy image large
  // enough to fill the code table several times (clear codes, 12-bit codes).
  QImage flat(40, 30, QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    QPainter p(&flat);
    p.fillRect(0, 0, 20, 15, QColor(0, 0, 128));
    p.fillRect(20, 15, 20, 15, Qt::red);
  }
  QImage back = Decode(EncodeGif(flat));
  ASSERT_EQ(back.size(), flat.size());
  // Two opposite corners of the blue block, one red point and two white corners; the mask drops
  // the alpha byte.
  for (QPoint pt : {QPoint(0, 0), QPoint(19, 14), QPoint(25, 20), QPoint(39, 0), QPoint(0, 29)})
    EXPECT_EQ(back.pixel(pt) & 0xFFFFFF, flat.pixel(pt) & 0xFFFFFF) << pt.x() << "," << pt.y();

  QImage noisy(300, 200, QImage::Format_Indexed8);
  QList<QRgb> colours;
  // Red equals the index, so all 256 entries differ and a wrong index shows up as a wrong colour.
  for (int i = 0; i < 256; ++i) colours << qRgb(i, 255 - i, (i * 7) & 0xFF);
  noisy.setColorTable(colours);
  std::srand(7);
  for (int y = 0; y < noisy.height(); ++y)
    for (int x = 0; x < noisy.width(); ++x)
      noisy.setPixel(x, y, static_cast<uint>(std::rand() % 256));
  QImage noisyBack = Decode(EncodeGif(noisy)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(noisyBack.size(), noisy.size());
  const QImage expected = noisy.convertToFormat(QImage::Format_RGB32);
  // Mismatches are counted so that a broken encoder gives one failure and not up to 60000.
  int wrong = 0;
  for (int y = 0; y < noisy.height(); ++y)
    for (int x = 0; x < noisy.width(); ++x) wrong += noisyBack.pixel(x, y) != expected.pixel(x, y);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace tamlor

#include <QFile>
#include <QTemporaryDir>

#include "app/logo.h"
#include "tests/app/test_application.h"

namespace tamlor {
namespace {

TEST(LogoPictures, WrittenWhenMissingAndReadableAsGif) {
  EnsureApplication();
  QTemporaryDir dir;
  const QString html = dir.path() + "/";
  ASSERT_TRUE(InstallLogoPictures(html));
  for (const char* name : {"tamlorlogo.gif", "wikilogo.gif"}) {
    QImage img(html + name, "gif");
    if (QImageReader::supportedImageFormats().contains("gif")) {
      EXPECT_EQ(img.size(), QSize(100, 32)) << name;
    }
    QFile f(html + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(6) == "GIF89a");
  }
  QFile mine(html + "wikilogo.gif");
  ASSERT_TRUE(mine.open(QIODevice::WriteOnly | QIODevice::Truncate));
  mine.write("mine");
  mine.close();
  ASSERT_TRUE(InstallLogoPictures(html));  // an existing picture is kept
  ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
  EXPECT_EQ(mine.readAll(), "mine");
}

}  // namespace
}  // namespace tamlor
