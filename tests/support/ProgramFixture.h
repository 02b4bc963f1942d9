#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Program.h"
#include "data/Folder.h"
#include "support/Fakes.h"

namespace testing_support {

// A whole program over a temporary game folder, with a scripted random source and a fake clock.
struct ProgramFixture {
    TempDir dir;
    data::Folder folder{dir.path()};
    ScriptedRandom random;
    FakeClock clock;
    RecordingPlayer player;
    ScriptedPrompt prompt;
    ScriptedDesktop desktop;
    core::FixedTextMeter meter;
    core::Program program{core::Services{folder, random, clock, player, prompt, meter, desktop}};
    core::Form1& f1 = program.form1;
    core::Module1& m1 = program.module1;
};

// A plain question record.
data::VoprosRec question(const std::string& text, const std::string& a, const std::string& b,
                         const std::string& c, const std::string& d, int right,
                         const std::string& fifty1 = "", const std::string& fifty2 = "");

// The bytes of a base holding the given records.
std::string baseFile(const std::vector<data::VoprosRec>& records);

// A base of n records whose question texts are "Вопрос 1" ... "Вопрос n".
std::string numberedBase(int n);

}  // namespace testing_support
