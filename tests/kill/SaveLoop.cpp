// Runs the save cycle in the game folder given until it is killed. Before each step its
// number goes to the standard output in one write, so whoever kills the program knows which
// step was under way.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "SaveCycle.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save-loop FOLDER\n");
        return 2;
    }
    saves::SaveCycle cycle(argv[1]);
    for (std::size_t step = 0;; ++step) {
        const std::string line = std::to_string(step) + "\n";
        if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 1;
        cycle.run(step);
    }
}
