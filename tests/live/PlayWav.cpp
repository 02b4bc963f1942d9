// Plays the sounds of a game folder the way the game does (WavePlay through the shared
// player): each line read from standard input names a sound to play now. The program ends
// when its input ends. The live sound tests record what it plays.
//
//   play-wav FOLDER

#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>

#include "core/Clock.h"
#include "core/Program.h"
#include "core/QuietServices.h"
#include "core/Random.h"
#include "data/Folder.h"
#include "media/QtPlayer.h"

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    data::Folder folder(argv[1]);
    core::SystemClock clock;
    core::SystemRandom random(clock);
    media::QtPlayer player(folder);
    core::NoPrompt prompt;
    core::NoDesktop desktop;
    core::FixedTextMeter meter;
    core::Program program({folder, random, clock, player, prompt, meter, desktop});
    program.form1.SoundDaNet = true;

    std::string line;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            input.setEnabled(false);
            app.quit();
            return;
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] != '\n') {
                line += buf[i];
                continue;
            }
            program.form1.WavePlay(line);
            line.clear();
        }
    });
    return app.exec();
}
