// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Interface texts come from plain-text language files of key=value lines. This unit has
// no Qt so that it can be fuzzed and tested on its own.
namespace quintora {

// Files larger than this are refused: no language file comes near it, and a wrong path
// must not make the program swallow a huge file.
inline constexpr std::size_t MaxLanguageFileBytes = 1024 * 1024;
// Longer lines are cut here: no text of the game comes near it, and every repaint would
// measure a text as long as the file.
inline constexpr std::size_t MaxLanguageLineBytes = 1024;

// What loading a file found besides its texts.
struct TextsLoadReport {
    std::string systemError;     // the system's description of why it could not be read
    bool notRegularFile = false; // refused unread: a FIFO, a device or a folder
    std::size_t cutLines = 0;    // lines longer than MaxLanguageLineBytes, cut there
};

// The lines of the current language file, always held as UTF-8.
class Texts {
public:
    // Replaces the lines with those of bytes. Valid UTF-8 is taken as it is (a leading
    // byte order mark is dropped); anything else is read as Latin-1. Lines longer than
    // MaxLanguageLineBytes are cut there, at a character's start; returns how many were.
    std::size_t loadFromBytes(std::string_view bytes);

    // Reads a whole file; anything but a regular file is refused without waiting on it. On
    // failure the lines stay as they were, false is returned and report (when given) says why.
    bool loadFromFile(const std::filesystem::path& path, TextsLoadReport* report = nullptr);

    // Everything after "key=" on the first line whose part before its first "=" equals
    // key, ignoring ASCII letter case; nothing when no line matches.
    std::optional<std::string> find(std::string_view key) const;
    // find(key), or "" when no line matches.
    std::string lookup(std::string_view key) const;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Equal but for the letter case of A-Z: file names and keys written on a system that ignores
// case compare as that system compares them.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Menu caption of a language file: "ENGLISH.LNG" and "english.lng" both give "English".
// Lower-cases ASCII letters, drops the last four characters (the extension) and capitalises
// an a-z that begins a word, so that "Tiếng Việt.lng" keeps its second capital. A name of
// four characters or fewer gives "".
std::string languageNameOf(std::string_view fileName);

// Deletes every "&" (accelerator marks) from s.
void removeAmpersands(std::string& s);

// A menu caption as a window caption: without its accelerator marks, and without the
// bracketed letter in which Chinese, Japanese and Korean captions carry one ("战绩(&T)"
// gives "战绩", "S&tatistics" gives "Statistics").
std::string withoutAccelerator(std::string_view caption);

} // namespace quintora
