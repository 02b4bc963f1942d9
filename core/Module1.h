#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/LeaderRecord.h"
#include "data/QuestionRecord.h"
#include "data/SettingsRecord.h"

namespace core {

class Program;

// Values the settings window shows in its swatches and font sample; the save takes them from
// there. Colours are 0x00BBGGRR.
struct SettingsSwatches {
    std::int32_t questionBack = 0;  // Label1
    std::int32_t questionText = 0;  // Label2
    std::int32_t moneyText = 0;     // Label3
    std::int32_t moneyBack = 0;     // Label7
    double sampleFontSize = 10;     // Label9
    std::string sampleFontName;     // Label9
    std::int32_t highlight = 0;     // Label11
    std::int32_t wonSum = 0;        // Label13
    std::int32_t wonSafeSum = 0;    // Label15
};

// The shared module: the one instance of each record (the current question, the leaderboard
// record, the settings) and the routines that read and write the data files. Every routine
// opens its file, does its one read or write and lets go of it again. As the game's shared
// module it fills the windows' controls where the game says so (the question's variants,
// the settings applied); the windows themselves talk through named operations.
//
// The routines live in Module1_Questions.cpp, Module1_Leaderboard.cpp, Module1_Settings.cpp.
class Module1 {
  public:
    explicit Module1(Program& program);

    // ---- question bases and their logs (Module1_Questions.cpp) ----
    data::VoprosRec TekVopros;       // the question read last, its texts still scrambled
    std::int64_t RazmerBase = 0;     // size of the base in bytes, as counted last
    std::int32_t VsegoVoprosov = 0;  // records in the base (a part-record counts as one)
    std::int64_t ColNum = 0;         // entries of the base's log of asked questions
    std::int16_t NomerVoprosa = 0;   // record number drawn last (0 before any)

    // Counts the base named by Form1.NameBase (created empty when missing).
    void ColVoprosov();
    // Counts the base's log into ColNum; deletes the log once it covers the whole base.
    void ColVypalo();
    // Entry n (from 1) of the current log; 0 when there is none.
    std::int16_t ChtenieNum(std::int64_t n) const;
    // Writes NomerVoprosa as entry ColNum + 1 of the current log.
    void ZapisNum();
    // Reads record n (from 1) of the current base into TekVopros; past the end, the empty record.
    void readRecord(std::int64_t n);
    // The information window, when open, names the question just loaded.
    void showCurrentQuestion();
    // Draws, logs, reads and shows the next main-game question.
    void NewVopros();
    // The same for the qualifying round, from "Base4.bdt", into the qualifying window.
    void NewVoprosOtbor();

    // ---- leaderboard (Module1_Leaderboard.cpp) ----
    data::LiderRec TekLider;      // the record read last, or about to be written
    std::uint8_t ColZapisey = 0;  // records in HiScores.bst (at most 255)
    std::int16_t Mesto = 0;       // place 1 to 50 the game's result enters at

    // Counts the table; one of fewer than 50 records is replaced by the default table.
    void ProverkaTabl();
    // The default table of fifty records, written afresh.
    void NewTablLider();
    // Reads record n into TekLider.
    void ChtenieLider(int n);
    // Writes TekLider as record n.
    void ZapisLider(int n);
    // The leader line of the title: the first record's name and score into Form1.Pristavka.
    void Lider();
    // At a game's end: the place of the winnings, then the name entry or the no-record window.
    void ProverkaRekorda();
    // Moves records n and below one place down (the last one falls off), then the name entry.
    void SdvigTabl(int n);
    // Opens the name entry for the place Mesto.
    void VvodImeni(int n);
    // Fills the leaderboard window's columns and frame caption from the file.
    void PokazTabl();

    // ---- settings (Module1_Settings.cpp) ----
    data::IniRec Nastroyki;  // the settings record last read, written or reset

    // The defaults into Nastroyki, written to Tarvo.ini.
    void DefaultIni();
    // Tarvo.ini is made with the defaults when it is missing or empty.
    void ProverkaIni();
    // Reads Tarvo.ini and applies every field to the windows; a damaged file is kept as
    // Tarvo.ini.bad and replaced by the defaults.
    void ZagruzkaIni();
    // Collects every field from the windows (and the settings window's swatches) and saves.
    void SohranenieIni(const SettingsSwatches& settingsWindow);

  private:
    // Before a damaged player file is replaced, its bytes are kept as "<name>.bad" (one
    // generation: the next damaged file replaces it). An empty or missing file keeps nothing.
    void keepDamaged(std::string_view name);
    // "Num" + the first five characters of NameBase + ".bnt".
    std::string logName() const;
    // The draw, common to both loaders: an unlogged record number into NomerVoprosa, logged.
    void draw();
    // The log's bytes with NomerVoprosa as entry ColNum + 1, written whole.
    void writeLogEntry(std::string logBytes);
    // Applies the fields of Nastroyki in load order; false at the first value refused.
    bool applySettings();

    Program& program_;
};

}  // namespace core
