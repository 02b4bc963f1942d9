// Every sound of the game goes through this one routine and the one shared player, so that a
// new sound cuts the previous one off and sound and video take turns.

#include "core/Program.h"

namespace core {

void Form1::WavePlay(const std::string& NameFile) {
    if (!SoundDaNet)
        return;
    Player& player = program_.services.player;
    player.command("Close");
    player.setDeviceType("WaveAudio");
    player.setFileName(NameFile);
    player.command("Open");
    player.command("Play");
}

}  // namespace core
