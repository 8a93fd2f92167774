// The yardstick for the game's start-up: a fixed 384 x 320 window with the
// same widgets (13 line edits, 6 buttons, one plain widget), centred the
// same way, and nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget window;
    window.setFixedSize(384, 320);
    window.setWindowTitle(QStringLiteral("Empty window"));
    auto* panel = new QWidget(&window);
    panel->setGeometry(8, 8, 241, 185);
    for (int i = 0; i < 13; ++i) {
        (new QLineEdit(QStringLiteral("Text"), &window))->setGeometry(256, 8 + i * 14, 121, 14);
    }
    for (int i = 0; i < 6; ++i) {
        (new QPushButton(QStringLiteral("Button"), &window))->setGeometry(8 + i * 62, 288, 60, 25);
    }
    const QRect area = window.screen()->availableGeometry();
    window.move(area.x() + (area.width() - 384) / 2, area.y() + (area.height() - 320) / 2);
    window.show();
    return QApplication::exec();
}
