// The main window at the desktop's scale factor (QT_SCALE_FACTOR, set by the test's runs):
// the window is as large as its layout times the factor, and the artwork is drawn at the
// screen's own resolution, not enlarged from a small picture.
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "support/ProgramFixture.h"
#include "ui/Form1.h"
#include "ui/Windows.h"

namespace {

// Mean difference per channel over the pixels where the reference art is opaque.
double artDifference(const QImage& shot, const QImage& art) {
    double sum = 0;
    qint64 count = 0;
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QColor a = art.pixelColor(x, y);
            if (a.alpha() < 255)
                continue;
            const QColor s = shot.pixelColor(x, y);
            sum += std::abs(a.red() - s.red()) + std::abs(a.green() - s.green()) +
                   std::abs(a.blue() - s.blue());
            count += 3;
        }
    }
    return count ? sum / double(count) : 255.0;
}

QImage renderArt(const QString& name, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void windowAndArtFollowTheScaleFactor();
};

void ScaleTest::windowAndArtFollowTheScaleFactor() {
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    testing_support::ProgramFixture t;
    t.program.form1.Form_Load();
    ui::Windows windows(t.program, nullptr, false);
    ui::Form1& w = windows.main();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(qApp->devicePixelRatio(), factor);

    const QPixmap shot = w.grab();
    QCOMPARE(shot.size(), w.size() * factor);
    const QString out = qEnvironmentVariable("SCALE_SHOT");
    if (!out.isEmpty())
        QVERIFY(shot.save(out));

    auto* host = w.findChild<QLabel*>("Image8");
    QVERIFY(host);
    const QImage got = host->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(got.size(), host->size() * factor);
    const QImage crisp = renderArt("host0", got.size());
    const double sharp = artDifference(got, crisp);
    QVERIFY2(sharp < 3.0, qPrintable(QString("host picture differs by %1").arg(sharp)));
    if (factor > 1) {
        // The same art drawn small and enlarged is visibly softer than what is on screen.
        const QImage blurred =
            renderArt("host0", host->size())
                .scaled(got.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double soft = artDifference(got, blurred);
        QVERIFY2(soft > 2 * sharp + 1.0,
                 qPrintable(QString("enlarged %1 against crisp %2").arg(soft).arg(sharp)));
    }
}

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
