/*
 * Stacks a logo, a normally hidden label, a read-only report and a button bar into a dialog, then
 * sizes the dialog to the report's text. The constructor makes the parts from top to bottom and
 * calls FitToContent last, because that step measures the finished widgets. The same text goes to
 * the memo and to the measurement, so the two agree on where lines break.
 */
#include "app/aboutbox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/logo.h"
#include "app/settings.h"
#include "app/technicalinfo.h"

namespace tamlor {

Taboutbox::Taboutbox(const TProgramState& state, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Tamlor"));
  setObjectName(QStringLiteral("aboutbox"));
  const QString vista = GetVistaFont();
  // An empty family name keeps the font the dialog already has.
  if (!vista.isEmpty()) {
    QFont f = font();
    f.setFamily(vista);
    setFont(f);
  }
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  logoImage = new QLabel(this);
  logoImage->setPixmap(QPixmap::fromImage(TamlorLogo(335, 60)));
  layout->addWidget(logoImage);
  lblBeta = new QLabel(QStringLiteral("BETA 2"), this);
  lblBeta->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  lblBeta->hide();
  layout->addWidget(lblBeta);
  reportMemo = new QPlainTextEdit(this);
  reportMemo->setReadOnly(true);
  reportMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  reportMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  reportMemo->setStyleSheet(QStringLiteral("color: gray;"));
  QString info = GetTechnicalInfo(state);
  // FitToContent splits on LF alone, so a CR left at a line's end would be measured as part of the
  // line.
  info.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  reportMemo->setPlainText(info);
  layout->addWidget(reportMemo, 1);
  buttonPanel = new QFrame(this);
  buttonPanel->setAutoFillBackground(true);
  QPalette navy = buttonPanel->palette();
  navy.setColor(QPalette::Window, QColor(0, 0, 128));
  buttonPanel->setPalette(navy);
  auto* bottom = new QHBoxLayout(buttonPanel);
  bottom->addStretch(1);
  btnOk = new QPushButton(QStringLiteral("OK"), buttonPanel);
  btnOk->setDefault(true);
  bottom->addWidget(btnOk);
  layout->addWidget(buttonPanel);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  FitToContent(info);
}

void Taboutbox::FitToContent(const QString& info) {
  // Wide and high enough for every line of the information (at least the
  // box's usual 335 x 228), but never beyond most of the screen.
  const QFontMetrics metrics(reportMemo->font());
  const QStringList lines = info.split(QLatin1Char('\n'));
  int textWidth = 0;
  for (const QString& line : lines)
    textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  // The frame and the document margin each count on both sides, with 8 spare pixels.
  const int chrome = 2 * reportMemo->frameWidth() +
                     2 * static_cast<int>(reportMemo->document()->documentMargin()) + 8;
  int width = textWidth + chrome + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int memoHeight = static_cast<int>(lines.size()) * metrics.lineSpacing() + chrome;
  // The hidden label takes no room in the layout, so it is not counted.
  int others = logoImage->sizeHint().height() + buttonPanel->sizeHint().height();
  QRect screen(0, 0, 1024, 768);
  if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
  // On a 1024 pixel wide area the upper limit is 819. The inner max keeps that limit from falling
  // below 335 on a tiny screen, since std::clamp needs its bounds in order.
  width = std::clamp(width, 335, std::max(335, screen.width() * 4 / 5));
  const int height = std::clamp(memoHeight + others, 228, std::max(228, screen.height() * 4 / 5));
  // The logo is drawn again at the final width. Its height stays 60, so the height worked out
  // above still holds.
  logoImage->setPixmap(QPixmap::fromImage(TamlorLogo(width, 60)));
  resize(width, height);
}

}  // namespace tamlor
