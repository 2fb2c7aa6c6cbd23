// Starts the program: its only window, frmMData, reads KOVA.txt from the
// program's own folder, and closing that window ends the program.
#include <QApplication>
#include <QString>

#include "console/FrmMData.h"
#include "console/Layout.h"
#include "console/platform/Text.h"
#include "console/qt/QtPlatform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The message box of a missing data file is titled with this name.
  QApplication::setApplicationDisplayName(QString::fromStdString(rk::ToUtf8(rk::WindowLayout().caption)));

  rk::QtPlatform platform;
  rk::FrmMData frmMData(platform, QCoreApplication::applicationDirPath().toStdString());
  frmMData.Show();
  return QApplication::exec();
}
