// The program's logo pictures, drawn by the program (no picture file to lose).
// Drawing text needs the GUI application to exist.
#pragma once

#include <QImage>
#include <QString>

namespace tamlor {

QImage TamlorLogo(int width, int height);
// The program's square picture (the dialogs' headers).
QImage TamlorIcon(int size);
// The small link pictures of the pages ("tamlorlogo.gif", "wikilogo.gif").
QImage LinkLogo(const QString& text, const QColor& from, const QColor& to);
// Writes the link pictures into the html folder when they are missing.
bool InstallLogoPictures(const QString& htmlFolder);

}  // namespace tamlor
