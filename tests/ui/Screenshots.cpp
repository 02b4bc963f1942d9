// Renders the game's windows in their main states to PNG files, for looking at them.
// Usage: viktorinus_screenshots OUTDIR   (run with QT_QPA_PLATFORM=offscreen)

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#include "support/GameFixture.h"
#include "ui/ControlBinder.h"
#include "ui/Form1.h"
#include "ui/Form4.h"
#include "ui/Form5.h"
#include "ui/Form6.h"
#include "ui/Windows.h"

namespace {

QString out;

void save(QWidget* w, const QString& name) {
    if (w)
        w->grab().save(QDir(out).filePath(name + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ui::installFontSubstitutes();
    out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    testing_support::GameFixture t;
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    windows.afterEvent();
    save(&w, "main-at-rest");

    w.newGameAction()->trigger();
    for (int i = 0; i < 30; ++i)
        w.tick5();
    for (int i = 0; i < 4; ++i)
        w.tick1();
    for (int item : {3, 1, 4})
        t.program.form6->ItemClick(item);
    windows.afterEvent();
    save(windows.qualifying(), "qualifying");

    t.program.form6->ItemClick(2);
    t.program.form6->Command1_Click();
    windows.afterEvent();
    for (int i = 0; i < 2; ++i)
        w.tick1();
    for (int i = 0; i < 40; ++i)
        w.tick5();
    for (int i = 0; i < 7; ++i)
        w.tick7();
    save(&w, "main-presenting");
    for (int i = 0; i < 2; ++i)
        w.tick1();
    t.f1.PointerOver(2);
    windows.afterEvent();
    save(&w, "main-waiting-hover");
    t.f1.AnswerClick(static_cast<std::uint8_t>(t.right() % 4 + 1));
    for (int i = 0; i < 8; ++i)
        w.tick2();
    save(&w, "main-revealing");
    for (int i = 0; i < 11; ++i)
        w.tick2();
    save(&w, "main-lost");
    save(windows.nameEntry(), "name-entry");
    return 0;
}
