// The picture panel with real files: Qt's own GIF reader, exact pixels at
// the top-left corner, cut-off at the edges, and the codes of each failure.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "picture_panel.h"
#include "quiz_error.h"
#include "quiz_folder.h"

using verakel::PicturePanel;

namespace {

// Absolute path of the test data folder, built from a compile-time macro; the trailing slash lets
// a bare file name be appended directly.
const QString kData = QStringLiteral(VERAKEL_SOURCE_DIR "/tests/media/data/");
// The files are named by their whole paths.
const verakel::QuizFolder kOnDisk{""};

// Turns a data file name into a std::string path in the local 8-bit file-name encoding, the form
// PicturePanel::Show takes.
std::string DataFile(const char* name) {
    return QFile::encodeName(kData + name).toStdString();
}

// Renders the whole widget with grab() and reads a single pixel, so the checks see what the panel
// actually paints.
QColor PanelPixel(PicturePanel& panel, int x, int y) {
    return QColor(panel.grab().toImage().pixel(x, y));
}

}  // namespace

class PicturePanelTest : public QObject {
    Q_OBJECT

  private slots:
    // The 8x6 picture sits in a much larger 241x185 panel; its four corner pixels at (0,0), (7,0),
    // (0,5) and (7,5) land exactly there, so it is neither scaled nor moved from the origin.
    void drawsAtTheTopLeftAtItsOwnSize() {
        PicturePanel panel;
        panel.resize(241, 185);
        panel.Show(kOnDisk, DataFile("quadrants-8x6.gif"));
        QCOMPARE(PanelPixel(panel, 0, 0), QColor("#ff0000"));
        QCOMPARE(PanelPixel(panel, 7, 0), QColor("#00ff00"));
        QCOMPARE(PanelPixel(panel, 0, 5), QColor("#0000ff"));
        QCOMPARE(PanelPixel(panel, 7, 5), QColor("#ff0000"));
        // Beyond the picture: the panel's own background.
        QCOMPARE(PanelPixel(panel, 8, 0), panel.palette().color(QPalette::Window));
        QCOMPARE(PanelPixel(panel, 0, 6), panel.palette().color(QPalette::Window));
    }

    // A 300x200 picture in a 241x185 panel: the grab keeps the panel's size, and every pixel must
    // be the one colour that fills the visible part.
    void aLargerPictureIsCutOffAtTheEdges() {
        PicturePanel panel;
        panel.resize(241, 185);
        panel.Show(kOnDisk, DataFile("large-300x200.gif"));
        const QImage shown = panel.grab().toImage();
        QCOMPARE(shown.size(), QSize(241, 185));
        // The magenta strips lie just outside the panel: none may show.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (QColor(shown.pixel(x, y)) != QColor("#ffff00")) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                }
            }
        }
    }

    // Pixel (5,5) lies in the middle of the 10x10 picture, so only the first frame's colour is
    // expected there.
    void anAnimatedPictureShowsItsFirstFrame() {
        PicturePanel panel;
        panel.resize(241, 185);
        panel.Show(kOnDisk, DataFile("animated-10x10.gif"));
        QCOMPARE(PanelPixel(panel, 5, 5), QColor("#00ffff"));
    }

    // PNG content is saved under an upper-case .GIF name and asked for in lower case; the pixel
    // check proves that the file was found and decoded by its content.
    void theContentDecidesTheFormatAndTheNameItsCase() {
        QTemporaryDir dir;
        QImage png(4, 4, QImage::Format_RGB32);
        png.fill(QColor("#123456"));
        QVERIFY(png.save(dir.filePath("PNG.GIF"), "PNG"));
        PicturePanel panel;
        panel.resize(20, 20);
        panel.Show(kOnDisk, QFile::encodeName(dir.filePath("png.gif")).toStdString());
        QCOMPARE(PanelPixel(panel, 1, 1), QColor("#123456"));
    }

    // Expected codes: 53 for a missing file, 481 for content that is no picture even when it has a
    // GIF header, and 75 for a folder. QDir::cleanPath turns "." into the data folder itself.
    void failuresKeepThePreviousPicture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << "missing.gif" << 53;
        QTest::newRow("not a picture") << "not-a-picture.gif" << 481;
        QTest::newRow("GIF header and nothing else") << "header-only.gif" << 481;
        QTest::newRow("a folder") << "." << 75;
    }

    // A good picture is shown first, so pixel (0,0) still matching it after the failed call proves
    // that the failure left it in place; each error must also name a file.
    void failuresKeepThePreviousPicture() {
        QFETCH(QString, file);
        QFETCH(int, code);
        PicturePanel panel;
        panel.resize(20, 20);
        panel.Show(kOnDisk, DataFile("quadrants-8x6.gif"));
        try {
            panel.Show(kOnDisk, QFile::encodeName(QDir::cleanPath(kData + file)).toStdString());
            QFAIL("no error raised");
        } catch (const verakel::QuizError& error) {
            QCOMPARE(error.Number(), code);
            QVERIFY(!error.File().empty());
        }
        QCOMPARE(PanelPixel(panel, 0, 0), QColor("#ff0000"));
    }
};

QTEST_MAIN(PicturePanelTest)
#include "picture_panel_test.moc"
