/*
 * Paints the program's pictures in memory and saves the two link pictures as GIF files. Each
 * drawing function starts from Banner's left-to-right gradient and sets bold text over it, in
 * sizes worked out from the picture's own. InstallLogoPictures draws through LinkLogo and hands
 * the result to WriteGif.
 */
#include "app/logo.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>

#include "app/gifwriter.h"

namespace tamlor {
namespace {

QImage Banner(int width, int height, const QColor& from, const QColor& to) {
  QImage img(width, height, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, width, 0);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  p.fillRect(img.rect(), g);
  return img;
}

}  // namespace

QImage TamlorLogo(int width, int height) {
  QImage img = Banner(width, height, QColor(0, 0, 128), QColor(40, 90, 170));
  QPainter p(&img);
  QFont f = p.font();
  f.setBold(true);
  // Multiplying before dividing keeps the integer result close: a height of 60 gives 660 / 20 = 33
  // pixels here and 60 / 5 = 12 for the second line.
  f.setPixelSize(height * 11 / 20);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(img.rect().adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("tamlor"));
  f.setBold(false);
  f.setPixelSize(height / 5);
  p.setFont(f);
  p.setPen(QColor(220, 230, 255));
  p.drawText(img.rect().adjusted(0, 0, -10, -6), Qt::AlignBottom | Qt::AlignRight,
             QStringLiteral("verbs of the world"));
  return img;
}

QImage TamlorIcon(int size) {
  QImage img = Banner(size, size, QColor(0, 0, 128), QColor(40, 90, 170));
  QPainter p(&img);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(size * 3 / 4);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("t"));
  return img;
}

QImage LinkLogo(const QString& text, const QColor& from, const QColor& to) {
  QImage img = Banner(100, 32, from, to);
  QPainter p(&img);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(18);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(img.rect(), Qt::AlignCenter, text);
  return img;
}

bool InstallLogoPictures(const QString& htmlFolder) {
  struct Picture {
    const char* file;
    const char* text;
    QColor from, to;
  };
  const Picture pictures[] = {
      {"tamlorlogo.gif", "tamlor", QColor(0, 0, 128), QColor(40, 90, 170)},
      {"wikilogo.gif", "wiki", QColor(0, 100, 60), QColor(40, 160, 100)},
  };
  bool ok = true;
  for (const Picture& pic : pictures) {
    const QString path = QDir(htmlFolder).filePath(QString::fromLatin1(pic.file));
    // A file already there is kept as it is, so a changed drawing shows only after the old file is
    // deleted.
    if (QFile::exists(path)) continue;
    // WriteGif stands before "&& ok" so that it still runs after an earlier picture has failed.
    ok = WriteGif(LinkLogo(QString::fromLatin1(pic.text), pic.from, pic.to), path) && ok;
  }
  return ok;
}

}  // namespace tamlor
