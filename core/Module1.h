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
// opens its file, does its one read or write and lets go of it again.
class Module1 {
  public:
    explicit Module1(Program& program);

    // ---- question bases and their logs ----
    data::VoprosRec TekVopros;
    std::int64_t RazmerBase = 0;
    std::int32_t VsegoVoprosov = 0;
    std::int64_t ColNum = 0;
    std::int16_t NomerVoprosa = 0;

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
    // Draws, logs, reads and shows the next main-game question.
    void NewVopros();
    // The same for the qualifying round, from "Base4.bdt", into the qualifying window.
    void NewVoprosOtbor();

    // ---- leaderboard ----
    data::LiderRec TekLider;
    std::uint8_t ColZapisey = 0;
    std::int16_t Mesto = 0;

    void ProverkaTabl();
    void NewTablLider();
    void ChtenieLider(int n);
    void ZapisLider(int n);
    void Lider();
    void ProverkaRekorda();
    void SdvigTabl(int n);
    void VvodImeni(int n);
    // Fills the leaderboard window's columns and frame caption from the file.
    void PokazTabl();

    // ---- settings ----
    data::IniRec Nastroyki;

    void DefaultIni();
    void ProverkaIni();
    void ZagruzkaIni();
    void SohranenieIni(const SettingsSwatches& settingsWindow);

  private:
    // Before a damaged player file is replaced, its bytes are kept as "<name>.bad" (one
    // generation: the next damaged file replaces it). An empty or missing file keeps nothing.
    void keepDamaged(std::string_view name);
    std::string logName() const;
    // The draw, common to both loaders: an unlogged record number into NomerVoprosa, logged.
    void draw();
    void writeLogEntry(std::string logBytes);
    // Applies the fields of Nastroyki in load order; false at the first value refused.
    bool applySettings();

    Program& program_;
};

}  // namespace core
