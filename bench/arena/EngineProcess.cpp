// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EngineProcess.h"
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quintora::arena {

namespace {

// Splits at white space only. Quotes mean nothing here, so an argument cannot contain a blank.
std::vector<std::string> wordsOf(const std::string& command)
{
    std::istringstream in(command);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Matches at the start of the line, so "MESSAGE depth 8" is skipped and "7,7" is not.
bool isChatter(const std::string& line)
{
    for (const char* prefix : {"MESSAGE", "DEBUG", "SUGGEST"})
        if (line.rfind(prefix, 0) == 0)
            return true;
    return false;
}

} // namespace

// Starts the engine with its standard input and output on two pipes. Success does not prove that
// the program runs: a failed execvp only shows as a closed output in readAnswer.
EngineProcess::EngineProcess(const std::string& command, std::chrono::milliseconds settle) : settle_(settle)
{
    const std::vector<std::string> words = wordsOf(command);
    if (words.empty())
        throw std::runtime_error("empty engine command");
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        std::vector<char*> argv;
        for (const std::string& word : words)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // _exit leaves out the exit handlers and buffers copied from the parent, so pending output
        // is not printed twice.
        _exit(127);
    }
    close(toChild[0]);
    // While the parent held this write end, read could never report that the engine had closed its
    // output.
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    fcntl(output_, F_SETFL, fcntl(output_, F_GETFL) | O_NONBLOCK);
}

EngineProcess::~EngineProcess()
{
    stop();
}

bool EngineProcess::send(const std::string& line)
{
    const std::string text = line + "\r\n";
    std::size_t written = 0;
    // A pipe may take only part of the text, so the rest is offered again.
    while (written < text.size()) {
        const ssize_t n = write(input_, text.data() + written, text.size() - written);
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void EngineProcess::settle() const
{
    std::this_thread::sleep_until(lastAnswer_ + settle_);
}

// Returns the next line that is neither empty nor chatter. Buffered lines are looked at before the
// clock, so an answer already received counts even past the deadline. Unless the result is Line,
// line may hold skipped chatter.
ReadStatus EngineProcess::readAnswer(std::chrono::steady_clock::time_point until, std::string& line)
{
    while (true) {
        std::size_t end;
        while ((end = pending_.find('\n')) != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && !isChatter(line)) {
                lastAnswer_ = std::chrono::steady_clock::now();
                return ReadStatus::Line;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return ReadStatus::TimedOut;
        pollfd wait{output_, POLLIN, 0};
        // The extra millisecond makes up for the rounding down of left. A timeout or an
        // interrupted poll goes round again, where the deadline decides.
        if (poll(&wait, 1, static_cast<int>(left.count()) + 1) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return ReadStatus::Closed;
        if (n > 0)
            pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

// Asks the engine to end, gives it about a second (100 waits of 10 ms), then kills it. waitpid
// collects the process in both cases, so no zombie stays between games. With pid_ at -1 a second
// call does nothing.
void EngineProcess::stop()
{
    if (pid_ <= 0)
        return;
    send("END");
    close(input_);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    close(output_);
}

} // namespace quintora::arena
