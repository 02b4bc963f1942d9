// The leaderboard routines of the shared module: the fifty best results in HiScores.bst, the
// ranking of a game's winnings, and the leader line of the title.

#include <algorithm>

#include "core/Module1.h"
#include "core/Program.h"

namespace core {

void Module1::ProverkaTabl() {
    data::Folder& folder = program_.services.folder;
    folder.touch(data::kLeaderFileName);
    const std::uint64_t records = data::leaderRecordCount(folder.size(data::kLeaderFileName));
    // The count is a byte; a file of more than 255 records counts as 255.
    ColZapisey = static_cast<std::uint8_t>(std::min<std::uint64_t>(records, 255));
    if (ColZapisey < data::kLeaderPlaces)
        NewTablLider();
}

void Module1::NewTablLider() {
    data::Folder& folder = program_.services.folder;
    keepDamaged(data::kLeaderFileName);
    // One replacement, not a delete and a new file: a game killed in between keeps a table.
    folder.replace(data::kLeaderFileName, data::defaultLeaderFile());
    ProverkaTabl();
}

void Module1::ChtenieLider(int n) {
    TekLider = data::decodeLeader(program_.services.folder.readAt(
        data::kLeaderFileName,
        static_cast<std::uint64_t>(std::max(n, 1) - 1) * data::kLeaderSlotSize,
        data::kLeaderSlotSize));
}

void Module1::ZapisLider(int n) {
    if (n < 1)
        return;
    data::Folder& folder = program_.services.folder;
    std::string file = folder.read(data::kLeaderFileName).value_or(std::string());
    const std::size_t at = static_cast<std::size_t>(n - 1) * data::kLeaderSlotSize;
    if (file.size() < at + data::kLeaderSlotSize)
        file.resize(at + data::kLeaderSlotSize, '\0');
    file.replace(at, data::kLeaderSlotSize, data::encodeLeader(TekLider));
    folder.replace(data::kLeaderFileName, file);
}

void Module1::Lider() {
    ProverkaTabl();
    ChtenieLider(1);
    program_.form1.Pristavka =
        data::DeShifr(TekLider.Imya) + " с " + std::to_string(TekLider.Ochki) + " рублей. ";
}

void Module1::ProverkaRekorda() {
    ProverkaTabl();
    const float dengi = program_.form1.Dengi;
    for (Mesto = 1; Mesto <= data::kLeaderPlaces; ++Mesto) {
        ChtenieLider(Mesto);
        if (dengi >= static_cast<float>(TekLider.Ochki)) {
            if (Mesto == data::kLeaderPlaces) {
                VvodImeni(Mesto);
            } else {
                SdvigTabl(Mesto);
            }
            return;
        }
    }
    program_.loadForm4().showNoRecord(dengi, program_.form1.Krutost);
}

void Module1::SdvigTabl(int n) {
    ProverkaTabl();
    // Records n .. last move one place down, from the bottom up, in one write of the file.
    data::Folder& folder = program_.services.folder;
    std::string file = folder.read(data::kLeaderFileName).value_or(std::string());
    const int last = ColZapisey - 1;
    // A last slot only partly written is completed; records past the 255 the count can
    // hold stay as they are.
    const std::size_t shifted = static_cast<std::size_t>(last + 1) * data::kLeaderSlotSize;
    if (file.size() < shifted)
        file.resize(shifted, '\0');
    for (int i = last; i >= n; --i) {
        const std::size_t from = static_cast<std::size_t>(i - 1) * data::kLeaderSlotSize;
        TekLider = data::decodeLeader(std::string_view(file).substr(from, data::kLeaderSlotSize));
        file.replace(from + data::kLeaderSlotSize, data::kLeaderSlotSize,
                     data::encodeLeader(TekLider));
    }
    folder.replace(data::kLeaderFileName, file);
    VvodImeni(n);
}

void Module1::VvodImeni(int /*n*/) {
    // The entry goes to Mesto, which the ranking has set.
    program_.loadForm4().showEntry(program_.form1.Dengi, program_.form1.Krutost);
}

void Module1::PokazTabl() {
    // Loading the window fills it, so only a window already open is filled here.
    if (program_.form5) {
        program_.form5->fillTable();
    } else {
        program_.loadForm5();
    }
}

}  // namespace core
