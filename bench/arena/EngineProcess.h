// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One protocol engine run as a child process: its command split into words and started
// without a shell, lines written to its input and read back from its output with a time limit.
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quintora::arena {

enum class ReadStatus { Line, TimedOut, Closed };

class EngineProcess {
public:
    // Splits `command` at blanks (no quoting, no shell) and starts it; throws on failure.
    // `settle`: how long the engine is left alone after each answer.
    EngineProcess(const std::string& command, std::chrono::milliseconds settle);
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    // False when the engine no longer reads its input.
    bool send(const std::string& line);
    // Waits out the settling time after the last answer: some engines still wind down their
    // search just after answering and drop a command that comes in that moment.
    void settle() const;
    // The next line that is not MESSAGE, DEBUG or SUGGEST, without its line end.
    ReadStatus readAnswer(std::chrono::steady_clock::time_point until, std::string& line);
    // Sends END, waits a moment, then kills what is left.
    void stop();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    std::chrono::milliseconds settle_;
    std::chrono::steady_clock::time_point lastAnswer_{};
};

} // namespace quintora::arena
