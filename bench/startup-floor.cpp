// The floor of start-up: what the toolkit alone costs for a window of the
// program's size that shows one Japanese caption, so the Japanese font is
// loaded here too. It does nothing else and runs until it is closed.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Stompfield Rivetkeeper Ver.1.04"));
  window.setFixedSize(642, 634);
  window.move(0, 0);
  QLabel caption(QStringLiteral("選択"), &window);
  caption.move(8, 8);
  window.show();
  return app.exec();
}
