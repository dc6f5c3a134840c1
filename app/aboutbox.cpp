#include "app/aboutbox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/logo.h"
#include "app/settings.h"
#include "app/technicalinfo.h"

namespace tamlor {


Taboutbox::Taboutbox(const TProgramState& state, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Tamlor"));
  setObjectName(QStringLiteral("aboutbox"));
  const QString vista = GetVistaFont();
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
  TntImage1 = new QLabel(this);
  TntImage1->setPixmap(QPixmap::fromImage(TamlorLogo(335, 60)));
  layout->addWidget(TntImage1);
  lblBeta = new QLabel(QStringLiteral("BETA 2"), this);
  lblBeta->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  lblBeta->hide();
  layout->addWidget(lblBeta);
  TntMemo1 = new QPlainTextEdit(this);
  TntMemo1->setReadOnly(true);
  TntMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  TntMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TntMemo1->setStyleSheet(QStringLiteral("color: gray;"));
  QString info = GetTechnicalInfo(state);
  info.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  TntMemo1->setPlainText(info);
  layout->addWidget(TntMemo1, 1);
  TntPanel1 = new QFrame(this);
  TntPanel1->setAutoFillBackground(true);
  QPalette navy = TntPanel1->palette();
  navy.setColor(QPalette::Window, QColor(0, 0, 128));
  TntPanel1->setPalette(navy);
  auto* bottom = new QHBoxLayout(TntPanel1);
  bottom->addStretch(1);
  TntButton1 = new QPushButton(QStringLiteral("OK"), TntPanel1);
  TntButton1->setDefault(true);
  bottom->addWidget(TntButton1);
  layout->addWidget(TntPanel1);
  connect(TntButton1, &QPushButton::clicked, this, &QDialog::accept);
  FitToContent(info);
}

void Taboutbox::FitToContent(const QString& info) {
  // Wide and high enough for every line of the information (at least the
  // box's usual 335 x 228), but never beyond most of the screen.
  const QFontMetrics metrics(TntMemo1->font());
  const QStringList lines = info.split(QLatin1Char('\n'));
  int textWidth = 0;
  for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  const int chrome = 2 * TntMemo1->frameWidth() +
                     2 * static_cast<int>(TntMemo1->document()->documentMargin()) + 8;
  int width = textWidth + chrome + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int memoHeight = static_cast<int>(lines.size()) * metrics.lineSpacing() + chrome;
  int others = TntImage1->sizeHint().height() + TntPanel1->sizeHint().height();
  QRect screen(0, 0, 1024, 768);
  if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
  width = std::clamp(width, 335, std::max(335, screen.width() * 4 / 5));
  const int height = std::clamp(memoHeight + others, 228, std::max(228, screen.height() * 4 / 5));
  TntImage1->setPixmap(QPixmap::fromImage(TamlorLogo(width, 60)));
  resize(width, height);
}

}  // namespace tamlor
