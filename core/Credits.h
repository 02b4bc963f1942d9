#pragma once

namespace core {

// The game's credits and notices, as the windows show them. The people are the game's own
// (invented) author and question writers.
inline constexpr const char* kAuthor = "Андрей Ладогин";
inline constexpr const char* kAuthorCredit = "Автор игры — Андрей Ладогин";
inline constexpr const char* kMaker = "VEGO Inc";
inline constexpr const char* kLegalNotice = "© VEGO Inc, 2001–2026";
inline constexpr const char* kRightsNotice = "Все права защищены.";
inline constexpr const char* kQuestionWritersHeading = "Вопросы помогали составлять:";
inline constexpr const char* kQuestionWriter1 = "Ольга Северцева";
inline constexpr const char* kQuestionWriter2 = "Максим Дубравин";
inline constexpr const char* kMakerCredit = "VEGO Inc, г. Верхнеладожск";

}  // namespace core
