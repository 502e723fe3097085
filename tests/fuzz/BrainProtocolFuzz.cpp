// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/pbrain/PbrainSession.h"
#include "tests/fuzz/FuzzCheck.h"

#include <charconv>
#include <sstream>
#include <string>
#include <string_view>

using namespace quintora;

namespace {

// Plays the fuzz input as everything a manager sends to one session, and checks each line the
// session answers. The answers are collected in a string stream and split into lines only after
// the run has ended. A line shorter than the prefix does not match, since substr stops at the end
// of the line.
bool startsWith(std::string_view line, std::string_view prefix)
{
    return line.substr(0, prefix.size()) == prefix;
}

// A move "x,y" names a cell of the largest board.
bool isMove(std::string_view line)
{
    int x = -1;
    int y = -1;
    const char* end = line.data() + line.size();
    const auto first = std::from_chars(line.data(), end, x);
    // The end is tested before the character is read, so a bare "3" is refused without reading
    // past the line.
    if (first.ec != std::errc{} || first.ptr == end || *first.ptr != ',')
        return false;
    const auto second = std::from_chars(first.ptr + 1, end, y);
    // The second number must reach the end of the line: "3,4" passes, "3,4 " and "3,4,5" do not.
    // "-1,4" parses but fails the range.
    return second.ec == std::errc{} && second.ptr == end && x >= 0 && y >= 0 && x < MaxBoardSize && y < MaxBoardSize;
}

// Every answer is one printable line of a kind a manager understands.
void checkAnswer(std::string_view line)
{
    for (const char c : line)
        FUZZ_CHECK(c >= 0x20 && c <= 0x7e);
    FUZZ_CHECK(isMove(line) || line == "OK" || startsWith(line, "ERROR ") || startsWith(line, "MESSAGE ")
               || startsWith(line, "UNKNOWN ") || startsWith(line, "name=\""));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    // A new session for each input, so no session state passes from one input to the next.
    pbrain::Session session(3, 1);
    pbrain::run(in, out, session);

    std::istringstream answers(out.str());
    for (std::string line; std::getline(answers, line);)
        checkAnswer(line);
    return 0;
}
