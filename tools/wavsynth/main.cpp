// wavsynth OUTDIR: synthesises the game's sound effects into OUTDIR.
#include <exception>
#include <filesystem>
#include <iostream>

#include "Sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wavsynth OUTDIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        wavsynth::writeGameSounds(dir);
    } catch (const std::exception& e) {
        std::cerr << "wavsynth: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
