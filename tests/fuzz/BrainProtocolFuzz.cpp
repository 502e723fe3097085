#include "opponent/pbrain/PbrainSession.h"
#include "tests/fuzz/FuzzCheck.h"

#include <charconv>
#include <sstream>
#include <string>
#include <string_view>

using namespace quintora;

namespace {

bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

// A move "x,y" names a cell of the largest board.
bool IsMove(std::string_view line)
{
    int x = -1;
    int y = -1;
    const char* end = line.data() + line.size();
    const auto first = std::from_chars(line.data(), end, x);
    if (first.ec != std::errc{} || first.ptr == end || *first.ptr != ',')
        return false;
    const auto second = std::from_chars(first.ptr + 1, end, y);
    return second.ec == std::errc{} && second.ptr == end && x >= 0 && y >= 0 && x < MaxBoardSize && y < MaxBoardSize;
}

// Every answer is one printable line of a kind a manager understands.
void CheckAnswer(std::string_view line)
{
    for (const char c : line)
        FUZZ_CHECK(c >= 0x20 && c <= 0x7e);
    FUZZ_CHECK(IsMove(line) || line == "OK" || StartsWith(line, "ERROR ") || StartsWith(line, "MESSAGE ")
               || StartsWith(line, "UNKNOWN ") || StartsWith(line, "name=\""));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    pbrain::Session session(3, 1);
    pbrain::Run(in, out, session);

    std::istringstream answers(out.str());
    for (std::string line; std::getline(answers, line);)
        CheckAnswer(line);
    return 0;
}
