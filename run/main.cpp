#include <QApplication>
#include <QLabel>

// Placeholder entry until the welcome window exists.
int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Tollivar game player"));
  label.resize(400, 100);
  label.show();
  return app.exec();
}
