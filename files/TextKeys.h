// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys of the interface texts in the language files, each named once for the code that
// shows or speaks them and for the tests that check the shipped languages.

namespace quintora::TextKey {

// Titles drawn on the window, so without accelerators.
inline constexpr const char* GameMenu = "s1";
inline constexpr const char* OptionsMenu = "s4";
inline constexpr const char* HelpMenu = "s8";

// Menu items and submenus, with their accelerators.
inline constexpr const char* NewGame = "s2";
inline constexpr const char* Exit = "s3";
inline constexpr const char* Language = "s5";
inline constexpr const char* Skin = "s6";
inline constexpr const char* Difficulty = "s7";
inline constexpr const char* Help = "s9";
inline constexpr const char* About = "s10";
inline constexpr const char* Beginner = "s11";
inline constexpr const char* Amateur = "s12";
inline constexpr const char* Expert = "s13";
inline constexpr const char* Master = "s38";
inline constexpr const char* ChangingSkins = "s14";
inline constexpr const char* BoardSize = "s15";
inline constexpr const char* WebSite = "s16";
inline constexpr const char* WindowFrame = "s17";
inline constexpr const char* Music = "s18";
inline constexpr const char* StandardWindow = "s19";
inline constexpr const char* RoundedRectangle = "s20";
inline constexpr const char* RoundWindow = "s21";
inline constexpr const char* Sound = "s22";
inline constexpr const char* Undo = "s27";
inline constexpr const char* Redo = "s28";
inline constexpr const char* Hint = "s29";
inline constexpr const char* Statistics = "s30"; // also the statistics dialog's caption
inline constexpr const char* SaveGame = "s36";
inline constexpr const char* LoadGame = "s37";
inline constexpr const char* Review = "s81";
inline constexpr const char* SaveRecord = "s82";

// The closing screen and the statistics dialog.
inline constexpr const char* ThankYou = "s23";
inline constexpr const char* ComeBackSoon = "s24";
inline constexpr const char* Goodbye = "s26";
inline constexpr const char* GamesFinished = "s31";
inline constexpr const char* YouWon = "s32";
inline constexpr const char* ComputerWon = "s33";
inline constexpr const char* Drawn = "s34";

// Spoken by screen readers: names of the window's parts and news of the game. %1 is a cell's
// place, or the move number in MoveNumber.
inline constexpr const char* YourStone = "s39";
inline constexpr const char* ComputersStone = "s40";
inline constexpr const char* EmptyCell = "s41";
inline constexpr const char* ComputerPlayed = "s42";
inline constexpr const char* YouWinByFive = "s43";
inline constexpr const char* ComputerWinsByFive = "s44";
inline constexpr const char* BoardFullDraw = "s45";
inline constexpr const char* HintAt = "s46";
inline constexpr const char* Board = "s47";
inline constexpr const char* MoveNumber = "s48";
inline constexpr const char* Close = "s49";
inline constexpr const char* Minimise = "s50";
inline constexpr const char* NewGameStarted = "s61";
inline constexpr const char* CellTaken = "s62";
inline constexpr const char* GameIsOver = "s63";
inline constexpr const char* TurnTakenBack = "s64";
inline constexpr const char* TurnReplayed = "s65";
inline constexpr const char* WindowMinimised = "s66";

// Files: the file dialogs' filters, the questions and the errors. %1 is the file's name.
inline constexpr const char* SavedGames = "s35";
inline constexpr const char* GameRecords = "s92";
inline constexpr const char* NotRegularFile = "s51";
inline constexpr const char* OutsideLanguagesFolder = "s52";
inline constexpr const char* ReplaceExisting = "s53";
inline constexpr const char* Replace = "s54";
inline constexpr const char* SettingsNotWritten = "s55"; // %2 the reason
inline constexpr const char* LanguageLinesCut = "s56";   // %2 the longest line kept, in bytes
inline constexpr const char* Cancel = "s57";
inline constexpr const char* RecordBoardUnreadable = "s93"; // %2 the line
inline constexpr const char* RecordMoveUnreadable = "s94";  // %2 the line
inline constexpr const char* RecordGoesOnAfterFive = "s95"; // %2 the line

// The review of a finished game. %1 is the better cell in the mistakes.
inline constexpr const char* YouMissedWinByFours = "s83";
inline constexpr const char* YouMissedWinByThreesAndFours = "s84";
inline constexpr const char* YouLetComputerWin = "s85";
inline constexpr const char* ComputerMissedWinByFours = "s86";
inline constexpr const char* ComputerMissedWinByThreesAndFours = "s87";
inline constexpr const char* ComputerLetYouWin = "s88";
inline constexpr const char* ReviewProgress = "s89"; // %1 of %2 positions
inline constexpr const char* ReviewFoundNothing = "s90";
inline constexpr const char* MistakeHeading = "s91"; // %1 of %2, move %3

} // namespace quintora::TextKey
