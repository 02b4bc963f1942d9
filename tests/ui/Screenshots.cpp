// Renders the game's windows in their main states to PNG files, for looking at them.
// Usage: viktorinus_screenshots OUTDIR   (run with QT_QPA_PLATFORM=offscreen)

#include <QApplication>
#include <QDir>
#include <QStyleFactory>

#include "support/ProgramFixture.h"
#include "ui/ControlBinder.h"
#include "ui/Form1.h"
#include "ui/Windows.h"

namespace {

void save(QWidget& w, const QString& dir, const QString& name) {
    w.grab().save(QDir(dir).filePath(name + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ui::installFontSubstitutes();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    testing_support::ProgramFixture t;
    t.program.form1.Form_Load();
    t.m1.ZagruzkaIni();
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    save(w, out, "main-at-rest");

    t.dir.write("Base1.bdt", testing_support::baseFile({testing_support::question(
                                 "Какая птица считается символом мудрости?", "Сова", "Воробей",
                                 "Голубь", "Дятел", 1, "3", "4")}));
    t.f1.NameBase = "Base1.bdt";
    t.f1.Raund = 4;
    t.f1.Ochistka1();
    t.f1.LevelDisplayRow();
    t.f1.LevelDisplayMoney();
    t.random = {0.1};
    t.m1.NewVopros();
    t.f1.Text1.caption = t.f1.Vopros;
    for (int n = 1; n <= 4; ++n)
        t.f1.answerButton(n).visible = t.f1.Label3[n - 1].visible = true;
    w.sync();
    save(w, out, "main-question");
    return 0;
}
