// The least a Qt Widgets program does to show a window with a line of text:
// the floor under the player's start-up, which bench_startup_programs
// measures the same way as `run` (BM_BareWidgetsWindow).
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Welcome"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
