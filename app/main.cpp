// The desktop program: the main window runs the start-up while it is made.
#include <QApplication>

#include "app/mainwindow.h"
#include "app/settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Tamlor 8.0"));
  tamlor::TProgramState state;
  tamlor::TTamlor8MainForm form(state);
  form.show();
  return app.exec();
}
