// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Language files are plain key=value text in UTF-8 or, failing that, Latin-1.
#include "files/LanguageFile.h"

#include "game/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace quintora {
namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx, so any other byte starts a character.
bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        // The second byte's range is narrowed for four lead bytes: E0 80 and F0 80 would be
        // overlong, ED A0 would start a surrogate, and F4 90 would pass U+10FFFF. Later bytes take
        // the full 80..BF range.
        unsigned char secondMin = 0x80, secondMax = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                secondMin = 0xA0;
            if (c == 0xED)
                secondMax = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                secondMin = 0x90;
            if (c == 0xF4)
                secondMax = 0x8F;
        } else {
            return false;
        }
        // The remaining size counts the lead byte too, so it must exceed extra; this also keeps
        // the reads below inside s.
        if (s.size() - i <= extra)
            return false;
        const auto second = static_cast<unsigned char>(s[i + 1]);
        if (second < secondMin || second > secondMax)
            return false;
        for (std::size_t k = 2; k <= extra; ++k)
            if (!isContinuation(static_cast<unsigned char>(s[i + k])))
                return false;
        i += extra + 1;
    }
    return true;
}

std::string latin1ToUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size() * 2);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Each code from 80 to FF becomes two bytes: E9 gives C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The first `limit` bytes of a UTF-8 line, or fewer so that no character is cut in two.
std::string_view cutToLimit(std::string_view line, std::size_t limit)
{
    if (line.size() <= limit)
        return line;
    // line[end] is the first byte dropped. While it is a continuation byte the cut falls inside a
    // character, so end moves back to that character's lead byte. With limit 1024 and a three-byte
    // character starting at 1023, 1023 bytes are kept.
    std::size_t end = limit;
    while (end > 0 && isContinuation(static_cast<unsigned char>(line[end])))
        --end;
    return line.substr(0, end);
}

std::vector<std::string> splitLines(std::string_view text, std::size_t& cutLines)
{
    std::vector<std::string> lines;
    const auto keep = [&lines, &cutLines](std::string_view line) {
        cutLines += line.size() > MaxLanguageLineBytes ? 1 : 0;
        lines.emplace_back(cutToLimit(line, MaxLanguageLineBytes));
    };
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            keep(text.substr(start, i - start));
            // CR LF counts as one line end, while a lone CR or LF ends a line too; without this
            // step each CR LF would add an empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Keeps a last line that has no line end; text that does end with one gains no empty line.
    if (start < text.size())
        keep(text.substr(start));
    return lines;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string errorText(int code)
{
    return std::generic_category().message(code);
}

} // namespace

std::size_t Texts::loadFromBytes(std::string_view bytes)
{
    // The cut comes before the UTF-8 check, so bytes after a 0 cannot turn the whole text into
    // Latin-1.
    bytes = bytes.substr(0, bytes.find('\0'));
    std::string text;
    if (isValidUtf8(bytes)) {
        // Left in place, the mark would become part of the first line's key and that key would
        // never match.
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        if (bytes.starts_with(bom))
            bytes.remove_prefix(bom.size());
        text = bytes;
    } else {
        text = latin1ToUtf8(bytes);
    }
    std::size_t cutLines = 0;
    lines_ = splitLines(text, cutLines);
    return cutLines;
}

bool Texts::loadFromFile(const std::filesystem::path& path, TextsLoadReport* report)
{
    TextsLoadReport ignored;
    TextsLoadReport& told = report != nullptr ? *report : ignored;
    auto fail = [&told](int code) {
        told.systemError = errorText(code);
        return false;
    };
    const OpenedFile opened = openRegularFile(path);
    if (opened.notRegularFile) {
        told.notRegularFile = true;
        return false;
    }
    // An error code of 0 would describe success, so ENOENT stands in for it.
    if (!opened.file)
        return fail(opened.error != 0 ? opened.error : ENOENT);
    std::FILE* const file = opened.file.get();

    std::string bytes;
    char buffer[16384];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        // Whatever follows a byte 0 is ignored anyway, so reading stops there.
        const std::size_t kept = static_cast<std::size_t>(std::find(buffer, buffer + got, '\0') - buffer);
        bytes.append(buffer, kept);
        if (kept < got)
            break;
        if (bytes.size() > MaxLanguageFileBytes)
            return fail(EFBIG);
        // A short read means either the end of the file or an error, and only ferror tells them
        // apart.
        if (got < sizeof buffer) {
            if (std::ferror(file))
                return fail(errno != 0 ? errno : EIO);
            break;
        }
    }
    // lines_ changes only here, after every failure exit, which is what keeps the old texts on
    // failure.
    told.cutLines = loadFromBytes(bytes);
    return true;
}

std::optional<std::string> Texts::find(std::string_view key) const
{
    // With duplicate keys the first line wins. Spaces are not trimmed, so "Key =x" does not answer
    // to "Key".
    for (const std::string& line : lines_) {
        const std::size_t eq = line.find('=');
        // "a=b=c" gives "b=c" for "a". A bare "a=" gives an empty string rather than nothing, so
        // AppContext::text does not fall back to the default text.
        if (eq != std::string::npos && equalsIgnoringAsciiCase(std::string_view(line).substr(0, eq), key))
            return line.substr(eq + 1);
    }
    return std::nullopt;
}

std::string Texts::lookup(std::string_view key) const
{
    return find(key).value_or(std::string());
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string languageNameOf(std::string_view fileName)
{
    if (fileName.size() <= 4)
        return {};
    std::string name(fileName.substr(0, fileName.size() - 4));
    std::transform(name.begin(), name.end(), name.begin(), asciiLower);
    // Only a space starts a new word: "zh-tw.lng" gives "Zh-tw".
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((i == 0 || name[i - 1] == ' ') && name[i] >= 'a' && name[i] <= 'z')
            name[i] = static_cast<char>(name[i] - 'a' + 'A');
    return name;
}

void removeAmpersands(std::string& s)
{
    std::erase(s, '&');
}

std::string withoutAccelerator(std::string_view caption)
{
    std::string result(caption);
    std::size_t at = 0;
    while ((at = result.find("(&", at)) != std::string::npos) {
        // After an erase, at stays put and the search resumes there; without a match it must
        // advance, or find would return the same place forever.
        if (at + 3 < result.size() && static_cast<unsigned char>(result[at + 2]) < 0x80 && result[at + 3] == ')')
            result.erase(at, 4);
        else
            ++at;
    }
    // This has to follow the loop, which recognises the bracketed letter by its "&".
    removeAmpersands(result);
    return result;
}

} // namespace quintora
