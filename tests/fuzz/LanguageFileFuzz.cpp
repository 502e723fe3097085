// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/LanguageFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <string>
#include <string_view>

using namespace quintora;

namespace {

bool hasLineBreakOrNul(std::string_view s)
{
    return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos;
}

// Lines are kept as UTF-8, so loading them again (behind a byte order mark, which is dropped)
// must give the very same lines; anything still Latin-1 would come back converted.
void checkLinesAreKeptUtf8(const Texts& texts)
{
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& line : texts.lines())
        text += line + "\n";
    Texts again;
    again.loadFromBytes(text);
    FUZZ_CHECK(again.lines() == texts.lines());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Texts texts;
    texts.loadFromBytes(bytes);
    for (const std::string& line : texts.lines())
        FUZZ_CHECK(!hasLineBreakOrNul(line));
    checkLinesAreKeptUtf8(texts);

    for (const char* key : {"s1", "S2", "s37", "s38", "", "="})
        FUZZ_CHECK(!hasLineBreakOrNul(texts.lookup(key)));
    // The first line with a key is found under that key, spelt in any letter case.
    for (const std::string& line : texts.lines()) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = line.substr(0, eq);
        for (char& c : key)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        FUZZ_CHECK(texts.lookup(key) == line.substr(eq + 1));
        break;
    }

    const std::string name = languageNameOf(bytes);
    FUZZ_CHECK(name.size() == (size > 4 ? size - 4 : 0));
    for (std::size_t i = 1; i < name.size(); ++i)
        FUZZ_CHECK(name[i - 1] == ' ' || name[i] < 'A' || name[i] > 'Z');
    FUZZ_CHECK(withoutAccelerator(bytes).find('&') == std::string::npos);
    return 0;
}
