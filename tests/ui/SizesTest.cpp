// The windows at other sizes: each shows the same picture as at its own size, scaled as one
// piece and centred, and is exactly its old self again back at its own size; the size the
// player gave a window is kept, and comes back on the screen; a window larger than the screen
// opens scaled to fit it.

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <functional>

#include "data/WindowPlaces.h"
#include "support/GameFixture.h"
#include "ui/Form1.h"
#include "ui/Form13.h"
#include "ui/Form14.h"
#include "ui/Form4.h"
#include "ui/Form5.h"
#include "ui/Form6.h"
#include "ui/Form9.h"
#include "ui/PageWindow.h"
#include "ui/Scaler.h"
#include "ui/Windows.h"

class SizesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyWindowScalesAsOnePicture();
    void theMainWindowFillsTheScreenWithOneKey();
    void theSizeIsKeptAndComesBackOnTheScreen();
    void aSizeTheDiskRefusesIsTold();
    void aWindowLargerThanTheScreenOpensScaledToFit();
};

namespace {

// The mean difference per colour channel of two pictures of one size, 0 to 255.
double difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) +
                   std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// The picture a window's frame shows.
QImage picture(QWidget* frame) {
    QCoreApplication::processEvents();
    return frame->grab().toImage();
}

struct Checked {
    const char* name;
    std::function<QWidget*(ui::Windows&, testing_support::GameFixture&)> open;
};

}  // namespace

void SizesTest::everyWindowScalesAsOnePicture() {
    const auto main = [](ui::Windows& w, testing_support::GameFixture&) -> QWidget* {
        return w.main().centralWidget();
    };
    const auto via = [](void (core::Form1::*click)(), auto view) {
        return [click, view](ui::Windows& w, testing_support::GameFixture& t) -> QWidget* {
            (t.f1.*click)();
            w.afterEvent();
            return (w.*view)();
        };
    };
    const Checked windows[] = {
        {"main window at rest", main},
        {"main window, a question and the audience's panel",
         [](ui::Windows& w, testing_support::GameFixture& t) -> QWidget* {
             t.passQualifying();
             t.f1.Picture3_Click();
             for (int i = 0; i < 120; ++i)
                 w.main().tick5();
             return w.main().centralWidget();
         }},
        {"qualifying round",
         [](ui::Windows& w, testing_support::GameFixture& t) -> QWidget* {
             t.f1.mnuGameNew_Click();
             t.tick1(4);
             w.afterEvent();
             return w.qualifying();
         }},
        {"leaderboard",
         [](ui::Windows& w, testing_support::GameFixture& t) -> QWidget* {
             t.program.loadForm5();
             w.afterEvent();
             return w.leaderboard();
         }},
        {"statistics",
         [](ui::Windows& w, testing_support::GameFixture& t) -> QWidget* {
             t.program.loadForm14();
             w.afterEvent();
             return w.statistics();
         }},
        {"settings", via(&core::Form1::mnuOptionsOptions_Click, &ui::Windows::settings)},
        {"information", via(&core::Form1::mnuGameInformation_Click, &ui::Windows::information)},
        {"how to play", via(&core::Form1::mnuHelpHowToPlay_Click, &ui::Windows::howToPlay)},
        {"about", via(&core::Form1::mnuHelpAbout_Click, &ui::Windows::about)},
    };
    for (const Checked& c : windows) {
        testing_support::GameFixture t;
        ui::Windows w(t.program, nullptr, false);
        w.main().show();
        QWidget* frame = c.open(w, t);
        QVERIFY2(frame, c.name);
        QWidget* window = frame->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QImage small = picture(frame);
        const QSize around = window->size() - frame->size();
        // Every widget of the picture, where it lies in the frame.
        const auto places = [frame] {
            QMap<QWidget*, QRect> out;
            for (QWidget* child : frame->findChildren<QWidget*>()) {
                if (child->isVisibleTo(frame) && !child->isWindow() &&
                    child->property("scaledWithPicture").toBool())
                    out.insert(child, QRect(child->mapTo(frame, QPoint()), child->size()));
            }
            return out;
        };
        const QMap<QWidget*, QRect> before = places();
        QVERIFY2(before.size() > 3, c.name);
        // Twice as large: the small picture scaled up, up to the smoothing of edges.
        window->resize(frame->size() * 2 + around);
        const QImage large = picture(frame);
        QCOMPARE(large.size(), small.size() * 2);
        const QMap<QWidget*, QRect> after = places();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QRect was = it.value(), now = after.value(it.key());
            const QRect expected(was.topLeft() * 2, was.size() * 2);
            QVERIFY2(std::abs(now.left() - expected.left()) <= 1 &&
                         std::abs(now.top() - expected.top()) <= 1 &&
                         std::abs(now.width() - expected.width()) <= 2 &&
                         std::abs(now.height() - expected.height()) <= 2,
                     qPrintable(QString("%1: %2 at %3,%4 %5x%6")
                                    .arg(c.name, it.key()->objectName())
                                    .arg(now.x())
                                    .arg(now.y())
                                    .arg(now.width())
                                    .arg(now.height())));
        }
        const QImage enlarged =
            small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double twice = difference(large, enlarged);
        if (const QString dir = qEnvironmentVariable("SIZES_SHOTS"); !dir.isEmpty()) {
            small.save(dir + "/" + c.name + "-small.png");
            large.save(dir + "/" + c.name + "-large.png");
        }
        // The same picture moved by a tenth of its width is far off: the measure tells apart.
        QImage moved(large.size(), QImage::Format_RGB32);
        moved.fill(Qt::black);
        {
            QPainter p(&moved);
            p.drawImage(large.width() / 10, 0, enlarged);
        }
        const double off = difference(large, moved);
        QVERIFY2(twice * 2 < off, qPrintable(QString("%1: %2 from the enlarged picture (moved: %3)")
                                                 .arg(c.name)
                                                 .arg(twice)
                                                 .arg(off)));
        // Wider than its proportions: the picture stays whole in the middle, the sides bare.
        window->resize(QSize(frame->width() * 3 / 2, frame->height()) + around);
        const QImage wide = picture(frame);
        const QImage middle =
            wide.copy((wide.width() - large.width()) / 2, 0, large.width(), large.height());
        if (const QString dir = qEnvironmentVariable("SIZES_SHOTS"); !dir.isEmpty())
            wide.save(dir + "/" + c.name + "-wide.png");
        QVERIFY2(difference(middle, large) < 1,
                 qPrintable(QString("%1: %2").arg(c.name).arg(difference(middle, large))));
        // Back at its own size it is exactly what it was.
        window->resize(small.size() + around);
        QCOMPARE(picture(frame), small);
    }
}

void SizesTest::theMainWindowFillsTheScreenWithOneKey() {
    testing_support::GameFixture t;
    {
        ui::Windows windows(t.program, nullptr, false);
        ui::Form1& w = windows.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize before = w.size();
        QCOMPARE(w.fullScreenAction()->shortcut(), QKeySequence(Qt::Key_F11));
        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.isFullScreen());
        QVERIFY(w.fullScreenAction()->isChecked());
        QTRY_COMPARE(w.size(), w.screen()->geometry().size());
        // The picture as large as the screen's height allows, in the middle.
        const double scale = w.fitter().scaler().scale();
        QVERIFY2(scale > 1, qPrintable(QString::number(scale)));
        const QWidget* area = w.findChild<QWidget*>("client");
        QVERIFY(std::abs(area->geometry().center().x() - w.centralWidget()->width() / 2) <= 1);
        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(!w.isFullScreen());
        QTRY_COMPARE(w.size(), before);
        // Left full screen, the game starts full screen the next time.
        QTest::keyClick(&w, Qt::Key_F11);
        QTRY_VERIFY(w.isFullScreen());
        w.hide();
    }
    const data::WindowPlaces kept = data::decodeWindowPlaces(t.dir.read("Windows.cfg"));
    QVERIFY(kept.count("Form1"));
    QCOMPARE(kept.at("Form1").state, data::WindowState::FullScreen);
    ui::Windows windows(t.program, nullptr, false);
    windows.main().show();
    QTRY_VERIFY(windows.main().isFullScreen());
    QVERIFY(windows.main().fullScreenAction()->isChecked());
}

void SizesTest::theSizeIsKeptAndComesBackOnTheScreen() {
    testing_support::GameFixture t;
    QSize sized;
    {
        ui::Windows windows(t.program, nullptr, false);
        windows.main().show();
        t.program.loadForm5();
        windows.afterEvent();
        ui::Form5* board = windows.leaderboard();
        QVERIFY(QTest::qWaitForWindowExposed(board));
        board->resize(board->size() * 5 / 4);
        board->move(40, 30);
        sized = board->size();
        // Closed: its size and place are kept.
        t.program.form5->Command1_Click();
        windows.afterEvent();
    }
    const data::WindowPlaces kept = data::decodeWindowPlaces(t.dir.read("Windows.cfg"));
    QVERIFY(kept.count("Form5"));
    QCOMPARE(kept.at("Form5").width, sized.width());
    QCOMPARE(kept.at("Form5").height, sized.height());
    QVERIFY(!kept.count("Form1"));  // the main window was not resized: nothing kept
    // Far off every screen, and larger than it: it comes back on the screen, as large as fits.
    t.dir.write("Windows.cfg", "Form5 90000 -90000 5000 4000 normal\n");
    ui::Windows windows(t.program, nullptr, false);
    windows.main().show();
    t.program.loadForm5();
    windows.afterEvent();
    ui::Form5* board = windows.leaderboard();
    QVERIFY(QTest::qWaitForWindowExposed(board));
    const QRect area = board->screen()->availableGeometry();
    const auto text = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(area.contains(board->geometry()),
             qPrintable(text(board->geometry()) + " on " + text(area)));
    QVERIFY(board->width() > 539);
}

// A disk that refuses the file of sizes: the player is told, in words that hold whether the
// game goes on or is closing, and no file is left half written.
void SizesTest::aSizeTheDiskRefusesIsTold() {
    testing_support::GameFixture t;
    {
        ui::Windows windows(t.program, nullptr, false);
        windows.main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.main()));
        windows.main().resize(windows.main().size() * 5 / 4);
        t.folder.failWith = EROFS;
        windows.main().hide();
        t.program.notices.showWaitingWhenCalm();  // as the game does once nothing is running
    }
    QCOMPARE(t.prompt.warnings.size(), std::size_t(1));
    const std::string told = t.prompt.warnings[0];
    QVERIFY2(told.find("Не удалось сохранить размеры окон в файл") != std::string::npos &&
                 told.find("Windows.cfg»: диск доступен только для чтения.") != std::string::npos &&
                 told.find("Выбранные вами размеры окон не запомнятся.") != std::string::npos,
             told.c_str());
    QVERIFY(!std::filesystem::exists(t.dir.path() / "Windows.cfg"));
}

void SizesTest::aWindowLargerThanTheScreenOpensScaledToFit() {
    // How to play (460 x 578) on a screen of 640 x 480 (small-screen.json): taller than it.
    if (QGuiApplication::primaryScreen()->availableGeometry().height() > 578)
        QSKIP("run on the small screen (SizesTest.smallScreen)");
    testing_support::GameFixture t;
    ui::Windows windows(t.program, nullptr, false);
    windows.main().show();
    t.f1.mnuHelpHowToPlay_Click();
    windows.afterEvent();
    ui::PageWindow* page = windows.howToPlay();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QRect area = page->screen()->availableGeometry();
    QVERIFY2(
        page->frameGeometry().height() <= area.height(),
        qPrintable(QString("%1 of %2").arg(page->frameGeometry().height()).arg(area.height())));
    // Its buttons are within reach.
    QWidget* ok = page->control("Command1");
    QVERIFY(ok);
    QVERIFY(area.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
}

QTEST_MAIN(SizesTest)
#include "SizesTest.moc"
