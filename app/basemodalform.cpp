/*
 * Builds the common frame of a dialog: a white header, a narrow gap and an empty body that derived
 * dialogs fill through Body. The parts are stacked without outer margins, so the header reaches
 * the dialog's edges, and the body takes the height that is left.
 */
#include "app/basemodalform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/logo.h"
#include "app/settings.h"

namespace tamlor {

TbaseModalForm::TbaseModalForm(QWidget* parent) : QDialog(parent) {
  // Removes the "?" button from the title bar.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  resize(632, 453);
  const QString vista = GetVistaFont();
  if (!vista.isEmpty()) {
    QFont f = font();
    f.setFamily(vista);
    setFont(f);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  pnlHeader = new QFrame(this);
  pnlHeader->setObjectName(QStringLiteral("pnlHeader"));
  pnlHeader->setAutoFillBackground(true);
  QPalette white = pnlHeader->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  pnlHeader->setPalette(white);
  auto* header = new QHBoxLayout(pnlHeader);
  header->setContentsMargins(8, 8, 8, 8);
  picIcon = new QLabel(pnlHeader);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(QPixmap::fromImage(TamlorIcon(32)));
  picIcon->setFixedSize(32, 32);
  // Top alignment keeps the picture beside the first line when the text wraps to several.
  header->addWidget(picIcon, 0, Qt::AlignTop);
  lblHeader = new QLabel(pnlHeader);
  lblHeader->setObjectName(QStringLiteral("lblHeader"));
  lblHeader->setWordWrap(true);
  header->addWidget(lblHeader, 1);
  layout->addWidget(pnlHeader);

  pnlTopMargin = new QWidget(this);
  pnlTopMargin->setObjectName(QStringLiteral("pnlTopMargin"));
  pnlTopMargin->setFixedHeight(9);
  layout->addWidget(pnlTopMargin);

  auto* body = new QWidget(this);
  Body = new QVBoxLayout(body);
  // There is no top margin because pnlTopMargin already gives 9 pixels above the body.
  Body->setContentsMargins(8, 0, 8, 8);
  layout->addWidget(body, 1);
}

}  // namespace tamlor
