#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include "data/SettingsRecord.h"
#include "support/GameFixture.h"
#include "support/ProgramFixture.h"
#include "ui/Form1.h"
#include "ui/Form6.h"
#include "ui/RunningLine.h"
#include "ui/Style.h"
#include "ui/Windows.h"

using testing_support::ProgramFixture;

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void opensAtRest();
    void showsTheDrawnQuestionOnceTheModelSaysSo();
    void layoutPlaces();
    void clicksAndKeysReachTheModel();
    void pointerHighlightAndPictureFrames();
    void exitAsksAndNoKeepsTheGame();
    void hostPictureMovesOnScreen();
    void theRunningLineMovesTheWayItsSettingSays();
    void controlKeysReachTheKeyHandler();
    void keysAndWhatTheyDo();
    void fontsOfTheModelReachTheWidgets();
};

void MainWindowTest::opensAtRest() {
    ProgramFixture t;
    t.program.form1.Form_Load();
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.questionBox()->toPlainText(),
             QStringLiteral("Нажмите F2 или «Новая» в меню «Игра»."));
    QCOMPARE(w.moneyLabel()->text(), QStringLiteral("У вас 0 рублей."));
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(!w.answerButton(n)->isVisible());
        QVERIFY(!w.answerLetter(n)->isVisible());
    }
    for (int p = 2; p <= 4; ++p)
        QCOMPARE(w.statusPanel(p)->text(), QStringLiteral("0 рублей"));
    QCOMPARE(w.statusPanel(4)->toolTip(),
             QStringLiteral("Столько у тебя останется, даже если ты ошибёшься."));
    QCOMPARE(w.windowTitle(), QStringLiteral("  «ВИКТОРИНУС»"));
    // The marquee runs empty once a pass: the title bar shows nothing then, never the
    // program's file name, which the platform puts in place of an empty title.
    t.program.form1.Caption.clear();
    windows.afterEvent();
    QCOMPARE(w.windowHandle()->title(), QStringLiteral(" "));
}

void MainWindowTest::showsTheDrawnQuestionOnceTheModelSaysSo() {
    ProgramFixture t;
    t.dir.write("Base1.bdt",
                testing_support::baseFile({testing_support::question(
                    "Сколько лап у кошки?", "Две", "Четыре", "Шесть", "Восемь", 2, "3", "4")}));
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    t.f1.NameBase = "Base1.bdt";
    t.random = {0.1};
    t.m1.NewVopros();
    // Until the view syncs, the widgets still show the old model.
    QCOMPARE(w.answerButton(2)->text(), QStringLiteral("Вариант B"));
    w.sync();
    QCOMPARE(w.answerButton(1)->text(), QStringLiteral("Две"));
    QCOMPARE(w.answerButton(2)->text(), QStringLiteral("Четыре"));
    QCOMPARE(w.answerButton(4)->toolTip(), QStringLiteral("Вариант D: Восемь"));
    QVERIFY(!w.answerButton(1)->isVisible());
    t.f1.Command1.visible = t.f1.Label3[0].visible = true;
    t.f1.Command1.back = core::kOrange;
    w.sync();
    QVERIFY(w.answerButton(1)->isVisible());
    QVERIFY(w.answerLetter(1)->isVisible());
    QCOMPARE(w.answerButton(1)->palette().color(QPalette::Button), QColor(255, 128, 0));
}

void MainWindowTest::layoutPlaces() {
    ProgramFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.answerButton(1)->geometry(), QRect(180, 90, 161, 35));
    QCOMPARE(w.answerButton(4)->geometry(), QRect(365, 125, 161, 35));
    QCOMPARE(w.questionBox()->geometry(), QRect(160, 3, 369, 84));
    QCOMPARE(w.answerLetter(2)->geometry().right(), 364);
    auto* level1 = w.findChild<QLabel*>("Label2_0");
    auto* level15 = w.findChild<QLabel*>("Label2_14");
    QVERIFY(level1 && level15);
    QCOMPARE(level1->geometry(), QRect(0, 282, 30, 20));
    QCOMPARE(level15->geometry(), QRect(0, 2, 30, 20));
    QCOMPARE(level15->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(w.findChild<QLabel*>("Label1_3")->palette().color(QPalette::WindowText),
             QColor(255, 128, 0));
    auto* marker = w.findChild<QLabel*>("Image1");
    t.f1.Raund = 3;
    t.f1.levelDisplayRow();
    t.f1.levelDisplayMoney();
    w.sync();
    QCOMPARE(marker->geometry().topLeft(), QPoint(31, 12 * 20 + 2));
    QVERIFY(marker->isVisible());
    QVERIFY(w.findChild<QLabel*>("Image2_1")->isVisible());  // the mark of level 2
    QCOMPARE(w.moneyLabel()->text(), QStringLiteral("У вас 200 рублей."));
    QCOMPARE(w.statusPanel(2)->text(), QStringLiteral("300 рублей"));
}

void MainWindowTest::clicksAndKeysReachTheModel() {
    testing_support::GameFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.newGameAction()->trigger();
    ui::Form6* q = windows.qualifying();
    QVERIFY(q && q->isVisible());
    QVERIFY(!w.acceptsInput());
    for (int i = 0; i < 4; ++i)
        w.tick1();
    for (int item : {3, 1, 4, 2})
        QTest::mouseClick(q->item(item), Qt::LeftButton);
    QTest::mouseClick(q->confirmButton(), Qt::LeftButton);
    QVERIFY(!windows.qualifying());
    QVERIFY(w.acceptsInput());
    for (int i = 0; i < 4; ++i)
        w.tick1();
    QVERIFY(w.answerButton(4)->isVisible());
    // The letter key of the Russian layout on the key B answers B.
    const int right = t.right();
    const QChar keys[4] = {QChar(0x0444), QChar(0x0438), QChar(0x0441), QChar(0x0432)};  // ф и с в
    const Qt::Key key = static_cast<Qt::Key>(Qt::Key_A + right - 1);
    QTest::sendKeyEvent(QTest::Click, &w, key, QString(keys[right - 1]), Qt::NoModifier);
    QVERIFY(t.f1.Timer4Play);
    QCOMPARE(int(t.f1.KnOtv), right);
    // The third of a second comes on the seventh tick of the 50 ms presentation clock.
    for (int i = 0; i < 6; ++i)
        w.presentationTick();
    QVERIFY(w.answerButton(right)->palette().color(QPalette::Button) != QColor(255, 128, 0));
    w.presentationTick();
    QCOMPARE(w.answerButton(right)->palette().color(QPalette::Button), QColor(255, 128, 0));
    for (int i = 0; i < 18; ++i)
        w.tick2();
    QCOMPARE(int(t.f1.Raund), 2);
    for (int i = 0; i < 4; ++i)
        w.tick1();
    // A click on a letter answers like its button; Ctrl+M takes the money.
    QTest::mouseClick(w.answerLetter(t.right()), Qt::LeftButton);
    QVERIFY(t.f1.Timer4Play);
    for (int i = 0; i < 19; ++i)
        w.tick2();
    for (int i = 0; i < 4; ++i)
        w.tick1();
    QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(t.program.form4);
    QCOMPARE(t.f1.Dengi, 200.f);
    QVERIFY(windows.nameEntry());
}

void MainWindowTest::pointerHighlightAndPictureFrames() {
    testing_support::GameFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.exitButton(), &enter);
    const QColor light = ui::toQColor(static_cast<core::Color>(t.f1.ColorButton));
    QCOMPARE(w.exitButton()->palette().color(QPalette::Button), light);
    QApplication::sendEvent(w.takeMoneyButton(), &enter);  // locked: no highlight
    QCOMPARE(w.takeMoneyButton()->palette().color(QPalette::Button), QColor(192, 192, 192));
    const qint64 first = w.exitButton()->icon().cacheKey();
    w.tick7();  // the first tick still shows frame 0
    QCOMPARE(w.exitButton()->icon().cacheKey(), first);
    w.tick7();
    QVERIFY(w.exitButton()->icon().cacheKey() != first);
    QCOMPARE(t.f1.Command5.value, 1);
    // On the presentation clock the pictures move every third tick.
    for (int i = 0; i < 5; ++i)
        w.presentationTick();
    QCOMPARE(t.f1.Command5.value, 2);
    w.presentationTick();
    QCOMPARE(t.f1.Command5.value, 3);
}

void MainWindowTest::exitAsksAndNoKeepsTheGame() {
    testing_support::GameFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    t.prompt.answer = false;
    QTest::mouseClick(w.exitButton(), Qt::LeftButton);
    QTRY_COMPARE(t.prompt.asked.size(), std::size_t(1));
    QVERIFY(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Return);  // the exit button is the default button
    QTRY_COMPARE(t.prompt.asked.size(), std::size_t(2));
    QVERIFY(w.isVisible());
    // While a game window holds the input the window cannot be closed, and nobody is asked.
    w.newGameAction()->trigger();
    QVERIFY(windows.qualifying());
    w.close();
    QCoreApplication::processEvents();
    QVERIFY(w.isVisible());
    QCOMPARE(t.prompt.asked.size(), std::size_t(2));
}

void MainWindowTest::hostPictureMovesOnScreen() {
    ProgramFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    t.f1.Timer2Play = true;  // the presentation job runs once the splash hands over
    auto* host = w.findChild<QLabel*>("Image8");
    QVERIFY(host);
    std::vector<QImage> seen;
    for (int i = 0; i < 3; ++i) {
        w.tick2();
        seen.push_back(host->grab().toImage());
    }
    QVERIFY2(seen[0] != seen[1], "the host's picture changes on the next 333 ms tick");
    QCOMPARE(seen[2], seen[0]);  // two frames, back and forth
}

// The running line moves on screen the way its setting says: a negative step from right to
// left, a positive one from left to right, by the step's pixels a tick.
void MainWindowTest::theRunningLineMovesTheWayItsSettingSays() {
    for (const int step : {-3, 4}) {
        ProgramFixture t;
        t.f1.Form_Load();
        data::IniRec settings;
        settings.Sdvig = static_cast<std::int16_t>(step);
        settings.DopTekst = "Проверка направления бегущей строки";
        t.f1.applySettings(settings);
        t.f1.startPresentation();
        ui::Windows windows(t.program, nullptr, false);
        ui::Form1& w = windows.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* line = w.runningLine();
        // What is on the screen, not what the widget would paint afresh: the line moves by
        // shifting the pixels already there.
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            const QPoint at = line->mapTo(&w, QPoint(0, 0));
            return w.screen()
                ->grabWindow(w.winId(), at.x(), at.y(), line->width(), line->height())
                .toImage();
        };
        // Until the text is in view (some columns differ from the background).
        QImage before;
        for (int i = 0; i < 400; ++i) {
            w.tick5();
            before = onScreen();
            const QColor corner = before.pixelColor(0, before.height() / 2);
            int differ = 0;
            for (int x = 0; x < before.width(); ++x)
                differ += before.pixelColor(x, before.height() / 2) != corner;
            if (differ > before.width() / 4)
                break;
        }
        constexpr int kTicks = 5;
        for (int i = 0; i < kTicks; ++i)
            w.tick5();
        const QImage after = onScreen();
        // The shift that makes the two pictures agree best.
        int best = 0;
        long bestMismatch = -1;
        for (int d = -40; d <= 40; ++d) {
            long mismatch = 0;
            for (int y = 0; y < after.height(); y += 2) {
                for (int x = 45; x + 45 < after.width(); ++x)
                    mismatch += after.pixel(x, y) != before.pixel(x - d, y);
            }
            if (bestMismatch < 0 || mismatch < bestMismatch) {
                bestMismatch = mismatch;
                best = d;
            }
        }
        QCOMPARE(best, step * kTicks);
    }
}

void MainWindowTest::controlKeysReachTheKeyHandler() {
    // Esc, Backspace, Tab and Shift+Tab give the click and clear the pointer's highlight like
    // any other key.
    testing_support::GameFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    t.passQualifying();
    windows.afterEvent();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[4] = {{Qt::Key_Escape, Qt::NoModifier},
                         {Qt::Key_Backspace, Qt::NoModifier},
                         {Qt::Key_Tab, Qt::NoModifier},
                         {Qt::Key_Backtab, Qt::ShiftModifier}};
    const QColor grey(192, 192, 192);
    for (int n = 1; n <= 4; ++n) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.answerButton(n), &enter);
        QVERIFY(w.answerButton(n)->palette().color(QPalette::Button) != grey);
        t.player.log.clear();
        QTest::keyClick(&w, keys[n - 1].key, keys[n - 1].modifiers);
        QCOMPARE(t.player.played(), std::vector<std::string>{"Click.WAV"});
        QCOMPARE(w.answerButton(n)->palette().color(QPalette::Button), grey);
        QVERIFY(!t.f1.Nagatie);  // still waiting for the answer
    }
}

// The keys a player presses, through the real window, and what they see happen.
void MainWindowTest::keysAndWhatTheyDo() {
    struct Key {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        enum { AsksToExit, TakesTheMoney, AnswersA } does;
    };
    const Key keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, "\r", Key::AsksToExit},
        {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", Key::AsksToExit},
        {"Ctrl+M", Qt::Key_M, Qt::ControlModifier, QString(QChar(13)), Key::TakesTheMoney},
        {"a", Qt::Key_A, Qt::NoModifier, "a", Key::AnswersA},
        {"Shift+A", Qt::Key_A, Qt::ShiftModifier, "A", Key::AnswersA},
        {"ф (the Russian layout)", Qt::Key_A, Qt::NoModifier, QString(QChar(0x0444)),
         Key::AnswersA},
        {"Shift+Ф", Qt::Key_A, Qt::ShiftModifier, QString(QChar(0x0424)), Key::AnswersA},
    };
    for (const Key& k : keys) {
        testing_support::GameFixture t;
        ui::Windows windows(t.program, nullptr, false);
        ui::Form1& w = windows.main();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        t.passQualifying();
        windows.afterEvent();
        t.prompt.answer = false;  // "Нет": the game goes on
        QTest::sendKeyEvent(QTest::Click, &w, k.key, k.text, k.modifiers);
        windows.afterEvent();
        switch (k.does) {
            case Key::AsksToExit:
                QTRY_VERIFY2(!t.prompt.asked.empty(), k.what);  // once the key's event is over
                QVERIFY2(t.prompt.asked.size() == 1 &&
                             t.prompt.asked[0].find("выйти") != std::string::npos,
                         k.what);
                QVERIFY2(t.f1.GamePlay && !t.f1.Nagatie, k.what);
                break;
            case Key::TakesTheMoney:
                QVERIFY2(windows.nameEntry(), k.what);
                QVERIFY2(t.f1.Raund == 0, k.what);  // the game is over
                break;
            case Key::AnswersA:
                QVERIFY2(t.f1.KnOtv == 1 && t.f1.Timer4Play, k.what);
                w.tick2();
                QVERIFY2(
                    w.answerButton(1)->palette().color(QPalette::Button) == QColor(255, 128, 0),
                    k.what);
                break;
        }
    }
    // While the qualifying window holds the input, the main window's menu keys do nothing: no
    // new game over the round, no information or leaderboard window.
    testing_support::GameFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    w.newGameAction()->trigger();
    ui::Form6* q = windows.qualifying();
    QVERIFY(q);
    q->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(q));
    const std::uint64_t round = t.program.form6 ? t.program.form6->serial : 0;
    QTest::keyClick(q, Qt::Key_F2);
    QTest::keyClick(q, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(q, Qt::Key_T, Qt::ControlModifier);
    windows.afterEvent();
    QVERIFY(windows.qualifying() == q && t.program.form6 && t.program.form6->serial == round);
    QVERIFY(!windows.information());
    QVERIFY(!windows.leaderboard());
}

void MainWindowTest::fontsOfTheModelReachTheWidgets() {
    ProgramFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    t.f1.Text1.font = core::Font{"Times New Roman", 14, true, true};
    w.sync();
    const QFont font = w.questionBox()->font();
    QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(font.pointSizeF(), 14.0);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::installFontSubstitutes();
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
