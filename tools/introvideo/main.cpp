// introvideo OUT.avi: draws the game's three-second title animation and has ffmpeg pack it
// as MJPEG in an AVI container, the form the intro player expects.
#include <QByteArray>
#include <QConicalGradient>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRadialGradient>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTransform>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace {

constexpr const char* kUsage =
    "usage: introvideo OUT.avi\n"
    "Draws the game's intro (72 frames of 420 x 120 at 24 fps) and encodes it with ffmpeg\n"
    "as MJPEG in an AVI container without sound. OUT.avi is replaced only once complete.\n";

constexpr int kWidth = 420;
constexpr int kHeight = 120;
constexpr int kFrames = 72;
constexpr int kFps = 24;

const QColor kInk(0x1a, 0x1a, 0x40);  // the outline colour of all the artwork

// The glint that rides the sparkle sweep and twinkles at the end.
const QByteArray kSparkleSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="32" height="32" viewBox="0 0 32 32">
<defs>
<radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="16" cy="16" r="16"><stop offset="0" stop-color="#fff4c0" stop-opacity="0.9"/><stop offset="0.35" stop-color="#ffc400" stop-opacity="0.35"/><stop offset="1" stop-color="#ff9000" stop-opacity="0"/></radialGradient>
<radialGradient id="core" gradientUnits="userSpaceOnUse" cx="16" cy="16" r="12"><stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="#fff6c0"/><stop offset="1" stop-color="#ffc400"/></radialGradient>
</defs>
<circle cx="16" cy="16" r="16" fill="url(#halo)"/>
<path d="M16 1 Q17.4 14.6 31 16 Q17.4 17.4 16 31 Q14.6 17.4 1 16 Q14.6 14.6 16 1 Z" fill="url(#core)"/>
<path d="M16 8 Q16.8 15.2 24 16 Q16.8 16.8 16 24 Q15.2 16.8 8 16 Q15.2 15.2 16 8 Z" fill="#ffffff" transform="rotate(45 16 16)"/>
</svg>
)svg";

double clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

// 0 before `from`, 1 after `to`, a smooth S between.
double ramp(double x, double from, double to) {
    const double t = clamp01((x - from) / (to - from));
    return t * t * (3.0 - 2.0 * t);
}

double easeOutCubic(double t) {
    return 1.0 - std::pow(1.0 - t, 3.0);
}

// Overshoots a little before settling: the letters land with a bounce.
double easeOutBack(double t) {
    constexpr double c1 = 1.70158;
    constexpr double c3 = c1 + 1.0;
    return 1.0 + c3 * std::pow(t - 1.0, 3.0) + c1 * std::pow(t - 1.0, 2.0);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// A fixed generator, so that the starfield is the same at every build.
class Lcg {
  public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

  private:
    std::uint32_t state_;
};

struct Letter {
    QPainterPath shape;  // in its final place
    QPointF centre;      // what it spins and scales about while flying in
    int start = 0;       // the frame it appears on
};

struct Star {
    QPointF at;
    double radius;
    double phase;
};

class IntroScene {
  public:
    IntroScene() : sparkle_(kSparkleSvg) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(50);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferOutline);
        if (!QFontInfo(font).exactMatch())
            std::fprintf(stderr, "introvideo: Liberation Sans not found, the title uses %s\n",
                         qPrintable(QFontInfo(font).family()));

        const QString title = QStringLiteral("ВИКТОРИНУС");
        const QFontMetricsF metrics(font);
        constexpr double kSpacing = 1.0;
        double width = 0;
        for (const QChar ch : title)
            width += metrics.horizontalAdvance(ch) + kSpacing;
        width -= kSpacing;

        double x = (kWidth - width) / 2.0;
        for (int i = 0; i < title.size(); ++i) {
            Letter letter;
            letter.shape.addText(QPointF(x, kBaseline), font, QString(title[i]));
            letter.centre = letter.shape.boundingRect().center();
            letter.start = 2 + 3 * i;
            titleShape_.addPath(letter.shape);
            letters_.push_back(letter);
            x += metrics.horizontalAdvance(title[i]) + kSpacing;
        }
        titleBox_ = titleShape_.boundingRect();

        Lcg random(0x56454730u);
        for (int i = 0; i < 24; ++i) {
            const double sx = random.next() * kWidth;
            const double sy = random.next() * kHeight;
            stars_.push_back({QPointF(sx, sy), 0.5 + random.next() * 0.9,
                              random.next() * 2.0 * std::numbers::pi});
        }

        QFont maker(QStringLiteral("Liberation Sans"));
        maker.setBold(true);
        maker.setPixelSize(11);
        maker.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        maker.setHintingPreference(QFont::PreferNoHinting);
        const QString name = QStringLiteral("VEGO Inc");
        const double nameWidth = QFontMetricsF(maker).horizontalAdvance(name) - 1.5;
        makerShape_.addText(QPointF((kWidth - nameWidth) / 2.0, kRungY + 4.0), maker, name);
    }

    QImage frame(int f) const {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        paintBackdrop(p);
        paintRays(p, f);
        paintStars(p, f);
        paintGlow(p, f);
        paintRung(p, f);
        paintLetters(p, f);
        paintSweep(p, f);
        paintTwinkles(p, f);
        return image;
    }

  private:
    static constexpr double kBaseline = 62.0;
    static constexpr double kRungY = 91.0;  // centre line of the gold rung
    static constexpr double kRungHalfWidth = 128.0;
    static constexpr double kRungHalfHeight = 9.0;
    static constexpr int kFlash = 38;  // the last letter is all but landed

    // The whole title's light: rises while the letters arrive, peaks when they are all in.
    static double light(int f) {
        return 0.35 + 0.65 * ramp(f, 0, kFlash) - 0.25 * ramp(f, kFlash + 2, kFlash + 14);
    }

    static void paintBackdrop(QPainter& p) {
        QLinearGradient sky(0, 0, 0, kHeight);
        sky.setColorAt(0.0, QColor(0x08, 0x10, 0x38));
        sky.setColorAt(0.55, QColor(0x18, 0x2a, 0x80));
        sky.setColorAt(1.0, QColor(0x0a, 0x14, 0x48));
        p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
    }

    // Stage beams fanning up from below the middle and swaying slowly. Their edges are soft
    // gradients rather than sharp wedges: light looks like that, and JPEG packs it small.
    static void paintRays(QPainter& p, int f) {
        const QPointF origin(kWidth / 2.0, kHeight + 30.0);
        const double sway = 7.0 * std::sin(f * 0.09);
        constexpr int kBeams = 11;
        constexpr double kHalf = 4.0;  // degrees of a beam's half width
        QConicalGradient fan(origin, 0.0);
        fan.setColorAt(0.0, withAlpha(QColor(0xff, 0xd0, 0x60), 0.0));
        for (int i = 0; i < kBeams; ++i) {
            // A conical gradient's angles run counter-clockwise from three o'clock.
            const double centre =
                90.0 + (-75.0 + 150.0 * i / (kBeams - 1)) + sway * (i % 2 ? 1 : -1);
            fan.setColorAt((centre - kHalf) / 360.0, withAlpha(QColor(0xff, 0xd0, 0x60), 0.0));
            fan.setColorAt(centre / 360.0, withAlpha(QColor(0xff, 0xd8, 0x70), 1.0));
            fan.setColorAt((centre + kHalf) / 360.0, withAlpha(QColor(0xff, 0xd0, 0x60), 0.0));
        }
        fan.setColorAt(1.0, withAlpha(QColor(0xff, 0xd0, 0x60), 0.0));

        QImage beams(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        beams.fill(Qt::transparent);
        QPainter layer(&beams);
        layer.fillRect(beams.rect(), fan);
        // Fade the beams out with distance from the stage floor.
        QRadialGradient reach(origin, 200);
        const double strength = light(f);
        reach.setColorAt(0.0, withAlpha(Qt::white, 0.42 * strength));
        reach.setColorAt(0.55, withAlpha(Qt::white, 0.18 * strength));
        reach.setColorAt(1.0, withAlpha(Qt::white, 0.0));
        layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layer.fillRect(beams.rect(), reach);
        layer.end();
        p.drawImage(0, 0, beams);
    }

    void paintStars(QPainter& p, int f) const {
        p.save();
        p.setPen(Qt::NoPen);
        for (const Star& s : stars_) {
            const double twinkle = 0.5 + 0.5 * std::sin(f * 0.42 + s.phase);
            p.setBrush(withAlpha(QColor(0xdc, 0xe6, 0xff), 0.2 + 0.6 * twinkle));
            p.drawEllipse(s.at, s.radius, s.radius);
        }
        p.restore();
    }

    void paintGlow(QPainter& p, int f) const {
        const double flash = ramp(f, kFlash - 4, kFlash) * (1.0 - ramp(f, kFlash, kFlash + 10));
        const double strength = 0.25 * light(f) + 0.35 * flash;
        p.save();
        p.translate(titleBox_.center());
        p.scale(1.0, 0.32);
        QRadialGradient glow(QPointF(0, 0), 230);
        glow.setColorAt(0.0, withAlpha(QColor(0xff, 0xe0, 0x80), strength));
        glow.setColorAt(0.5, withAlpha(QColor(0xff, 0xb0, 0x00), strength * 0.45));
        glow.setColorAt(1.0, withAlpha(QColor(0xff, 0x90, 0x00), 0.0));
        p.fillRect(QRectF(-230, -230, 460, 460), glow);
        p.restore();
    }

    void paintLetters(QPainter& p, int f) const {
        QLinearGradient gold(0, titleBox_.top(), 0, titleBox_.bottom());
        gold.setColorAt(0.0, QColor(0xff, 0xf6, 0xc0));
        gold.setColorAt(0.45, QColor(0xff, 0xc4, 0x00));
        gold.setColorAt(1.0, QColor(0xff, 0x90, 0x00));
        QLinearGradient gloss(0, titleBox_.top(), 0, titleBox_.top() + titleBox_.height() * 0.5);
        gloss.setColorAt(0.0, withAlpha(Qt::white, 0.55));
        gloss.setColorAt(1.0, withAlpha(Qt::white, 0.0));

        for (int i = 0; i < static_cast<int>(letters_.size()); ++i) {
            const Letter& letter = letters_[i];
            const double t = clamp01((f - letter.start) / 12.0);
            if (f < letter.start)
                continue;
            const double side = i % 2 ? 1.0 : -1.0;
            QTransform flight;
            flight.translate(letter.centre.x(),
                             letter.centre.y() - 26.0 * side * (1.0 - easeOutCubic(t)));
            flight.rotate(28.0 * side * (1.0 - easeOutCubic(t)));
            const double scale = lerp(2.8, 1.0, easeOutBack(t));
            flight.scale(scale, scale);
            flight.translate(-letter.centre.x(), -letter.centre.y());
            const QPainterPath shape = flight.map(letter.shape);

            p.save();
            p.setOpacity(ramp(t, 0.0, 0.45));
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(QColor(0x00, 0x04, 0x18), 0.55));
            p.drawPath(shape.translated(2.0, 3.0));
            p.setPen(QPen(kInk, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(shape);
            p.setPen(Qt::NoPen);
            p.setBrush(gold);
            p.drawPath(shape);
            p.setBrush(gloss);
            p.drawPath(shape);
            p.restore();
        }
    }

    // A bright diagonal band crossing the finished title, with a glint at its top.
    void paintSweep(QPainter& p, int f) const {
        constexpr int kFrom = kFlash + 2;
        constexpr int kTo = kFrom + 14;
        if (f < kFrom || f > kTo)
            return;
        const double t = static_cast<double>(f - kFrom) / (kTo - kFrom);
        const double x = lerp(titleBox_.left() - 40.0, titleBox_.right() + 40.0, t);
        p.save();
        p.setClipPath(titleShape_);
        QLinearGradient band(x - 18, 0, x + 18, 0);
        band.setColorAt(0.0, withAlpha(Qt::white, 0.0));
        band.setColorAt(0.5, withAlpha(Qt::white, 0.9));
        band.setColorAt(1.0, withAlpha(Qt::white, 0.0));
        QPainterPath slant;
        const double top = titleBox_.top() - 4, bottom = titleBox_.bottom() + 4;
        slant.moveTo(x - 10, top);
        slant.lineTo(x + 26, top);
        slant.lineTo(x + 10, bottom);
        slant.lineTo(x - 26, bottom);
        slant.closeSubpath();
        p.fillPath(slant, band);
        p.restore();

        const double size = 22.0 + 10.0 * std::sin(t * std::numbers::pi);
        drawSparkle(p, QPointF(x + 8.0, titleBox_.top() + 4.0), size, t * 90.0);
    }

    void drawSparkle(QPainter& p, QPointF at, double size, double angle) const {
        p.save();
        p.translate(at);
        p.rotate(angle);
        sparkle_.render(&p, QRectF(-size / 2, -size / 2, size, size));
        p.restore();
    }

    // The lit rung of the money ladder slides up under the title and spreads out.
    void paintRung(QPainter& p, int f) const {
        constexpr int kFrom = kFlash + 8;
        const double rise = easeOutCubic(clamp01((f - kFrom) / 8.0));
        const double spread = easeOutCubic(clamp01((f - kFrom - 4) / 10.0));
        if (rise <= 0.0)
            return;
        const double cy = lerp(kHeight + 14.0, kRungY, rise);
        const double half = lerp(14.0, kRungHalfWidth, spread);
        const double h = kRungHalfHeight;
        const double cx = kWidth / 2.0;

        // Rails out to the edges, the way the ladder's rows are ruled.
        const double rails = ramp(f, kFrom + 10, kFrom + 18);
        if (rails > 0.0) {
            p.save();
            p.setPen(QPen(withAlpha(QColor(0xff, 0xc0, 0x30), 0.7 * rails), 1.4));
            const double reach = lerp(0.0, cx - half - 8.0, rails);
            p.drawLine(QPointF(cx - half - 4, cy), QPointF(cx - half - 4 - reach, cy));
            p.drawLine(QPointF(cx + half + 4, cy), QPointF(cx + half + 4 + reach, cy));
            p.restore();
        }

        QPainterPath rung;
        rung.moveTo(cx - half - h, cy);
        rung.lineTo(cx - half, cy - h);
        rung.lineTo(cx + half, cy - h);
        rung.lineTo(cx + half + h, cy);
        rung.lineTo(cx + half, cy + h);
        rung.lineTo(cx - half, cy + h);
        rung.closeSubpath();

        QLinearGradient band(cx - half - h, 0, cx + half + h, 0);
        band.setColorAt(0.0, QColor(0xe0, 0x70, 0x00));
        band.setColorAt(0.18, QColor(0xff, 0xc0, 0x30));
        band.setColorAt(0.5, QColor(0xff, 0xe0, 0x70));
        band.setColorAt(0.82, QColor(0xff, 0xc0, 0x30));
        band.setColorAt(1.0, QColor(0xe0, 0x70, 0x00));
        QLinearGradient gloss(0, cy - h, 0, cy + h);
        gloss.setColorAt(0.0, withAlpha(Qt::white, 0.55));
        gloss.setColorAt(0.45, withAlpha(Qt::white, 0.05));
        gloss.setColorAt(1.0, withAlpha(QColor(0x80, 0x30, 0x00), 0.35));

        p.save();
        p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(band);
        p.drawPath(rung);
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawPath(rung);

        // A shine runs along the rung once it is wide.
        const double shine = clamp01((f - kFrom - 14) / 10.0);
        if (shine > 0.0 && shine < 1.0) {
            const double sx = lerp(cx - half - 20, cx + half + 20, shine);
            QLinearGradient glint(sx - 14, 0, sx + 14, 0);
            glint.setColorAt(0.0, withAlpha(Qt::white, 0.0));
            glint.setColorAt(0.5, withAlpha(Qt::white, 0.85));
            glint.setColorAt(1.0, withAlpha(Qt::white, 0.0));
            p.setClipPath(rung);
            p.fillRect(QRectF(sx - 14, cy - h, 28, 2 * h), glint);
            p.setClipping(false);
        }

        const double name = ramp(f, kFrom + 16, kFrom + 24);
        if (name > 0.0) {
            p.setBrush(withAlpha(kInk, name));
            p.drawPath(makerShape_.translated(0, cy - kRungY));
        }
        p.restore();
    }

    // Once everything is in place, glints wink in turn and are gone before the last frame,
    // which stays on screen when the video stops.
    void paintTwinkles(QPainter& p, int f) const {
        struct Twinkle {
            QPointF at;
            int start;
        };
        const Twinkle twinkles[] = {
            {titleBox_.topLeft() + QPointF(6, 3), 56},
            {titleBox_.topRight() + QPointF(-5, 4), 59},
            {QPointF(titleBox_.center().x() + 8, titleBox_.top() + 1), 62},
            {QPointF(kWidth / 2.0 + kRungHalfWidth + kRungHalfHeight, kRungY), 62},
        };
        for (const Twinkle& tw : twinkles) {
            const double t = (f - tw.start) / 8.0;
            if (t <= 0.0 || t >= 1.0)
                continue;
            drawSparkle(p, tw.at, 18.0 * std::sin(t * std::numbers::pi), 45.0 * t);
        }
    }

    mutable QSvgRenderer sparkle_;
    QVector<Letter> letters_;
    QVector<Star> stars_;
    QPainterPath titleShape_;
    QRectF titleBox_;
    QPainterPath makerShape_;
};

// Encodes the numbered PNG frames in `dir` into `dir`/intro.avi; returns an error or "".
QString encode(const QString& ffmpeg, const QString& dir) {
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Bit-exact flags keep the encoder's version string out of the file, so that the same
    // frames give the same bytes. Quality 6 keeps the video under half a megabyte; 3 made it
    // half as large again with no difference to see at this size. No argument has a space in
    // it, so the command line is written as one string.
    const QString arguments =
        QStringLiteral("-nostdin -y -loglevel error -framerate ") + QString::number(kFps) +
        QStringLiteral(
            " -i frame%03d.png -c:v mjpeg -q:v 6 -pix_fmt yuvj420p -an"
            " -map_metadata -1 -fflags +bitexact -flags:v +bitexact -f avi intro.avi");
    process.start(ffmpeg, arguments.split(u' '));
    if (!process.waitForStarted())
        return QStringLiteral("cannot start %1: %2").arg(ffmpeg, process.errorString());
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("ffmpeg did not finish in two minutes");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("ffmpeg failed (exit code %1)").arg(process.exitCode());
    return {};
}

int run(const QString& out) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr,
                     "introvideo: ffmpeg was not found on PATH; install it (Debian package "
                     "ffmpeg: apt-get install ffmpeg)\n");
        return 1;
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "introvideo: cannot make a temporary folder: %s\n",
                     qPrintable(work.errorString()));
        return 1;
    }

    const IntroScene scene;
    for (int f = 0; f < kFrames; ++f) {
        const QString name = work.filePath(QStringLiteral("frame%1.png").arg(f, 3, 10, QChar('0')));
        if (!scene.frame(f).save(name, "PNG")) {
            std::fprintf(stderr, "introvideo: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }

    if (const QString error = encode(ffmpeg, work.path()); !error.isEmpty()) {
        std::fprintf(stderr, "introvideo: %s\n", qPrintable(error));
        return 1;
    }
    QFile encoded(work.filePath(QStringLiteral("intro.avi")));
    if (!encoded.open(QIODevice::ReadOnly) || encoded.size() == 0) {
        std::fprintf(stderr, "introvideo: ffmpeg left no video behind\n");
        return 1;
    }

    // QSaveFile writes beside OUT and renames over it on commit, so a reader of OUT never
    // sees half a video, even when the temporary folder is on another file system.
    QDir().mkpath(QFileInfo(out).absolutePath());
    QSaveFile target(out);
    if (!target.open(QIODevice::WriteOnly) || target.write(encoded.readAll()) != encoded.size() ||
        !target.commit()) {
        std::fprintf(stderr, "introvideo: cannot write %s: %s\n", qPrintable(out),
                     qPrintable(target.errorString()));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Drawing needs no screen: the build runs this on machines without one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return run(QString::fromLocal8Bit(argv[1]));
}
