#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Control.h"

namespace core {

class Program;

// The start prompt of the question box when no game runs.
inline constexpr const char* kStartPrompt = "Нажмите F2 или \"Новая\" в меню \"Игра\".";
// Shown while the next question is being searched for.
inline constexpr const char* kWaitingText =
    "Подождите секундочку. Идет поиск невыпадавших вопросов...";

// The money ladder: the amount of level 1 to 15 (index 0 is level 0).
inline constexpr std::array<float, 16> kLadder = {0,      100,    200,    300,    500,   1000,
                                                  2000,   4000,   8000,   16000,  32000, 64000,
                                                  125000, 250000, 500000, 1000000};

// Model of the main window: every member of the game's state and a plain description of every
// control that the rules change. Handlers are methods named after their events; the Qt window
// only draws this object and forwards clicks, keys and ticks to it.
class Form1 {
  public:
    explicit Form1(Program& program);

    // ---- members (all zero, false or empty when the window is created) ----
    std::int16_t CancelNo = 0;
    std::uint8_t PolMW = 0;
    std::uint8_t ZaglBuk = 0;
    std::string Pol4, Pol3, Pol2, Pol;
    std::uint8_t ConvPok = 0;
    std::string ConvOtv, ConvOtvStr, ConvText;
    bool GameTimer = false;
    bool Timer2Play = false;
    bool Timer3Play = false;
    bool Timer4Play = false;
    bool Timer5Play = false;
    bool Timer6Play = false;
    bool Timer8Play = false;
    std::string DayRas;
    std::int16_t OstDay = 0;
    std::int16_t ColDay = 0;
    std::uint8_t Fev = 0;
    std::uint8_t PovBeg = 0;
    std::string Mesac;
    std::int16_t PologBegStroki = 0;
    std::int16_t SdvigBegStroki = 0;
    std::string TextBegStroki;
    std::int16_t AnKa = 0, AnimationKadr = 0, AnKa2 = 0, AnimationKadr2 = 0, AnimationKadr3 = 0;
    std::string Editor;
    std::int32_t OtgadanniyNesgorVopros = 0;
    std::int32_t OtgadanniyVopros = 0;
    bool Vop = false;
    bool Otb = false;
    std::uint8_t KnNav = 0;
    std::uint8_t KnNavOld = 0;
    std::int16_t ColBuk2 = 0;
    bool Zal = false;
    std::string Slovo;
    std::int16_t VremChislo = 0;
    bool VremFifty = false;
    std::int16_t VariantA = 0, VariantB = 0, VariantC = 0, VariantD = 0;
    std::int16_t VarA = 0, VarB = 0, VarC = 0, VarD = 0;
    std::int16_t Tochnost = 0;
    bool Pokaz = false;
    std::uint8_t KnOtv = 0;
    std::uint8_t PovPok = 0;
    std::string Krutost;
    bool MCS = false;
    std::uint8_t Kn = 0;
    std::uint8_t Vrema = 0;
    bool VoprNab = false;
    std::uint8_t Pov = 0;
    float Dengi = 0;
    float Potera = 0;
    float Ostan = 0;
    bool FiftyDaNet = false;
    bool Nagatie = false;
    bool MnenieDaNet = false;
    bool ZvonokMCS = false;
    bool GamePlay = false;
    std::string Vopros;
    bool Otbor = false;
    std::int16_t ColBuk = 0;
    std::uint8_t Raund = 0;
    std::string NameBase;
    float ColorButton = 0;
    bool SoundDaNet = false;
    std::string Pristavka;
    std::int16_t ColZriteley = 0;
    std::string Stroka2;

    // ---- controls ----
    std::string Caption;
    bool Enabled = true;
    Cursor MousePointer = Cursor::Arrow;

    std::array<Control, 15> Label1;                  // amounts, index i = level i + 1
    std::array<Control, 15> Label2;                  // level numbers
    std::array<Control, 15> Image2;                  // marks of passed levels
    Control Image1;                                  // marker of the current level (moves: top)
    Control Label44;                                 // money won so far
    Control Label14, Label15;                        // time and date
    Control ProgressBar1, lblTime;                   // answer clock
    Control Text1, Text2;                            // question box, hidden waiting box
    Control Command1, Command2, Command3, Command4;  // answers A to D
    std::array<Control, 4> Label3;                   // letters A to D
    Control Command5, Command6;                      // exit, take the money
    Control Picture1, Picture2, Picture3;            // fifty-fifty, phone, audience
    std::array<Control, 2> Picture4;                 // lifeline panels (move: left, top)
    Control Conversation, Shape2, Image8;            // the host
    Control Picture5, Picture6;                      // running-line strip and moving box
    Control Label11, Label12, Label13;               // running-line parts
    std::array<Control, 4> StatusBar1;               // panels 1 to 4
    // The audience panel Picture4(1): bars ProgressBar2 to ProgressBar5 and their labels
    // Label7 to Label10 for the variants A to D.
    std::array<Control, 4> AudienceBar;
    std::array<Control, 4> AudienceLabel;
    // The reply panel Picture4(0): the friend's two lines.
    Control Label4, Label6;

    // Answer button 1 to 4 (Command1 to Command4).
    Control& answerButton(int n);

    // ---- routines ----
    // Sets Dengi, Potera and Ostan for level 0 to 15; any other value changes nothing.
    void PerevodDeneg(float Colih);
    // Level display of level Raund, steps 1 to 3 (marker, mark, current row) and 4 to 6
    // (status panels, money label, marker shown).
    void LevelDisplayRow();
    void LevelDisplayMoney();
    void Ochistka1();
    void Ochistka2();
    void Ochistka3();
    void Ochistka4();
    void Ochistka5();
    void Ochistka6();

    // Window load.
    void Form_Load();

    // ---- sound ----
    // Plays a WAV file of the game folder through the shared player, cutting off whatever it
    // played; nothing while sounds are off.
    void WavePlay(const std::string& NameFile);

    // ---- round flow ----
    // Menu "&Новая" (F2): a new game starts with the qualifying round.
    void mnuGameNew_Click();
    // Sets up level Raund and loads its question.
    void Game();
    // Accepts answer 1 to 4 unless input is locked.
    void Proverka(std::uint8_t KnOtveta);
    // Answer button Pod (1 to 4) takes the colour, its letter too (black for grey).
    void Podsvetka(std::uint8_t Pod, Color Cvet);
    void Proigrish();
    void Million();
    // Click on answer button n (1 to 4) or its letter; a variant that fifty-fifty removed
    // takes no clicks.
    void AnswerClick(std::uint8_t n);
    // An answer key A to D (n = 1 to 4): taken even for a removed variant.
    void AnswerKey(std::uint8_t n);
    // Take the money.
    void Command6_Click();

    // ---- lifelines ----
    void Picture1_Click();  // fifty-fifty, also the key "1"
    void Picture2_Click();  // phone a friend, also the key "2"
    void Picture3_Click();  // ask the audience, also the key "3"
    // The audience's vote on the current question into VariantA to VariantD.
    void Auditoria();
    // The percentage text of n votes among the voters: "0,0", "0.5", "45,0", "45.5".
    std::string DobavNull(int n) const;
    // The variants (1 to 4) that fifty-fifty removes on the current question: the record's two
    // digits where they name two different wrong variants, completed at random otherwise.
    std::array<int, 2> removedVariants();

    // ---- timers ----
    void Timer1_Tick();  // 1000 ms: reveal of the answer buttons, answer clock
    void Timer2_Tick();  // 333 ms: reveal sequence, presentation job
    void Timer5_Tick();  // 50 ms: question typing
    void Timer7_Tick();  // 150 ms: button animations

    // ---- shell ----
    // A key press with its Windows-1251 character code.
    void KeyPress(int code);
    // The pointer entered a control with a KnNav code (1-4 answers, 5-7 lifelines, 9 take the
    // money, 10 exit).
    void PointerOver(std::uint8_t code);
    void Podsvetka2(std::uint8_t Pod, Color Cvet);
    void Podsvetka3(std::uint8_t Pod, Color Cvet);
    void Podsvetka4(std::uint8_t Pod);
    // Asks whether to exit; CancelNo 0 (exit) or 1 (stay).
    void ExitToSystem();
    // Closing the window (menu "&Выход", Command5, the close box); true cancels the close.
    bool Form_Unload();
    // Set once the exit is confirmed: the program ends.
    bool Closed = false;

    // Gender 1 (male) or 2 (female): PolMW and the endings of the host's phrases.
    void SetEndings(std::uint8_t polMW);

    // ---- the host's phrases ----
    void ConverNew();
    void ConverYesOtb();
    void ConverNoOtb();
    // The letter and text of the chosen variant KnOt (1 to 4) for the phrases that name it.
    void ConverPreobraz(std::uint8_t KnOt);
    void ConverOtv();
    void ConverPrav();
    void ConverNoPrav();
    void ConverNext();
    // The safe-sum phrase at levels 6 and 11, and after the fifteenth right answer (16).
    void ConverNesgor();
    void ConverMoney();

  private:
    // Draws one of the phrases, keeps it in ConvText and shows it.
    void say(const std::vector<std::string>& phrases);
    void revealStep();
    void clockStep();
    void typeInto(Control& box);
    void audienceStep();
    void friendStep();
    int voters() const;
    std::int16_t& votes(int variant);
    // Shows lifeline panel 0 (the reply) or 1 (the audience) and hides the other.
    void showPanel(int panel);

    // Votes per tick of the audience panel, kept from the last tick for the percentage text.
    double audienceStep_ = 10;
    // The variants the last fifty-fifty removed (0 = none).
    std::array<int, 2> removed_{};

    Program& program_;
};

// Background of an answer clock after w seconds counted: green through yellow to red.
Color clockColor(int w);

// How a game ended, for the outcome table.
enum class GameEnd { Loss, TookMoney, TopPrize };

// Final winnings, verdict word and sound of a game that ends at level `raund` (the value of
// Raund at that moment: 0 to 15 for a loss, 1 to 15 for taking the money, 16 for the top prize).
struct Outcome {
    float dengi;
    const char* krutost;
    const char* sound;
};
Outcome outcomeOf(GameEnd end, int raund);

// "<digits> рублей", as the status panels show an amount.
std::string roublesText(float amount);

}  // namespace core
