/*
 * Shows a small start-up window in the middle of the primary screen and paints each new status
 * line at once, without waiting for the event loop.
 */
#include "app/statuswindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/logo.h"

namespace tamlor {

TInitForm::TInitForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("InitForm"));
  setFixedSize(335, 95);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 6);
  layout->setSpacing(4);
  picLogo = new QLabel(this);
  // The logo fills the width between the side margins: 335 - 8 - 8 = 319.
  picLogo->setPixmap(QPixmap::fromImage(TamlorLogo(319, 56)));
  lblInit = new QLabel(QStringLiteral("Initializing "), this);
  lblInit->setTextFormat(Qt::PlainText);
  layout->addWidget(picLogo);
  layout->addWidget(lblInit);

  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TInitForm::ShowStatus(const QString& text) {
  // User input stays queued during the forced event round, so no click is acted on half-way
  // through start-up; repaint() then draws immediately where update() would only queue.
  lblInit->setText(text);
  // The event loop does not run yet: let the window system show the text now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (isVisible()) repaint();
}

}  // namespace tamlor
