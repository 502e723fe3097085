// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer opponent behind the text protocol of gomoku tournament managers: one
// command a line in, one answer a line out. Plain C++ so that tests can drive it with
// string streams.
#include "core/Position.h"
#include "core/Random.h"
#include "opponent/pbrain/ManagerInfo.h"
#include "opponent/pbrain/MasterReply.h"
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quintora::pbrain {

struct Options {
    int32_t skillLevel = MasterLevel;
    std::optional<uint32_t> seed; // none: seeded from the clock
};

// Reads --level 1|2|3|4 and --seed N; on a bad argument returns nothing and says why.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);

class Session {
public:
    Session(int32_t skillLevel, uint32_t seed);

    // Answers one input line, with or without its line end. False once END has come.
    bool handle(std::string_view line, std::ostream& out);

private:
    void command(std::string_view line, std::ostream& out);
    void boardLine(std::string_view line, std::ostream& out);
    void answerMove(std::ostream& out);
    bool requireBoard(std::ostream& out) const;
    bool refuseRule(std::ostream& out) const;
    void newBoard(int32_t size);

    std::unique_ptr<Position> state_;
    Random random_;
    int32_t skillLevel_;
    bool started_ = false;
    bool readingBoard_ = false;
    bool skippingBoard_ = false; // a refused position: its lines up to DONE get no answer
    bool ended_ = false;
    ManagerInfo info_;
    MasterReply master_;
};

// Feeds every line of the input to the session until END or the end of the input.
void run(std::istream& in, std::ostream& out, Session& session);

} // namespace quintora::pbrain
