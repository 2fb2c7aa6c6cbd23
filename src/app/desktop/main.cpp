// Starts the program: its only window, frmMData, reads KOVA.txt from the
// program's own folder, and closing that window ends the program.
#include <QApplication>
#include <QString>
#include <QThreadPool>

#include <cstdio>

#include "console/form/FrmMData.h"
#include "console/form/Layout.h"
#include "console/platform/Text.h"
#include "console/platform/qt/QtFonts.h"
#include "console/platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The toolkit spreads large fills (the frame's background) over a pool of
  // threads; for one small window, starting them costs more than it saves.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // Every control writes in the window's gothic face; as the toolkit's
  // default too, the system's own default face is never loaded beside it.
  QApplication::setFont(rk::WindowFont());
  // The window opens all the same; the player learns why it shows boxes.
  if (!rk::JapaneseFontInstalled()) std::fputs(rk::kNoJapaneseFontMessage, stderr);
  // The message box of a missing data file is titled with this name.
  QApplication::setApplicationDisplayName(QString::fromStdString(rk::ToUtf8(rk::WindowLayout().caption)));

  rk::QtPlatform platform;
  rk::FrmMData frmMData(platform, QCoreApplication::applicationDirPath().toStdString());
  frmMData.Show();
  return QApplication::exec();
}
