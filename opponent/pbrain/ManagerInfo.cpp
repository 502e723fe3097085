// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent/pbrain/ManagerInfo.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace quintora::pbrain {

namespace {

// Thinking time when the manager gives no time per turn.
constexpr int64_t DefaultTurnMs = 1000;
// Longer times are taken as this: a week is more than any game is given, and a deadline
// this far ahead still fits the clocks' nanoseconds.
constexpr int64_t MostTimeMs = int64_t{7} * 24 * 60 * 60 * 1000;
// Part of the time per turn kept for reading, answering and a busy machine's scheduler.
constexpr int64_t AnswerRoomDivisor = 8;
constexpr int64_t AnswerRoomMs = 15;
constexpr int64_t MinMeasuredMs = 20;
// A move may use this share of what is left of the match.
constexpr int64_t MatchShareDivisor = 15;
constexpr std::size_t DefaultTableBytes = std::size_t{32} << 20;
constexpr std::size_t MaxTableBytes = std::size_t{256} << 20;

// Rule bits: 1 exactly five, 2 a continuous game (the manager's business), 4 renju.
constexpr int64_t ExactlyFiveBit = 1;
constexpr int64_t ContinuousBit = 2;

std::optional<int64_t> ReadNumber(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void ManagerInfo::apply(std::string_view keyAndValue)
{
    const std::size_t gap = keyAndValue.find_first_of(" \t");
    if (gap == std::string_view::npos)
        return;
    std::string key(keyAndValue.substr(0, gap));
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto value = ReadNumber(keyAndValue.substr(gap));
    if (!value)
        return;
    const int64_t time = std::clamp<int64_t>(*value, 0, MostTimeMs);
    if (key == "timeout_turn" && *value >= 0)
        timeoutTurn_ = time;
    else if (key == "timeout_match" && *value >= 0)
        timeoutMatch_ = time;
    else if (key == "time_left")
        timeLeft_ = time;
    else if (key == "max_memory" && *value >= 0)
        maxMemory_ = *value;
    else if (key == "max_node")
        maxNodes_ = *value > 0 ? std::optional<uint64_t>(static_cast<uint64_t>(*value)) : std::nullopt;
    else if (key == "rule" && *value >= 0)
        rule_ = *value;
}

std::chrono::milliseconds ManagerInfo::moveBudget() const
{
    const int64_t turn = timeoutTurn_.value_or(DefaultTurnMs);
    // A machine that kept the engine late is likely to keep its answer late too.
    int64_t budget = turn - turn / AnswerRoomDivisor - AnswerRoomMs - 2 * lateness_;
    if (starved_)
        budget /= 2;
    if (timeoutMatch_ > 0) {
        const int64_t left = timeLeft_.value_or(timeoutMatch_ - spent_);
        budget = std::min(budget, left / MatchShareDivisor);
    }
    return std::chrono::milliseconds(std::max<int64_t>(budget, 1));
}

void ManagerInfo::spend(std::chrono::milliseconds used, std::chrono::milliseconds budget,
                        std::chrono::milliseconds processor)
{
    spent_ += used.count();
    // Too short a move says nothing about the machine.
    if (used.count() >= MinMeasuredMs)
        starved_ = 2 * processor.count() < used.count();
    const int64_t late = used.count() - budget.count();
    lateness_ = late > 0 ? std::max(lateness_, late) : lateness_ / 2;
    if (timeLeft_)
        timeLeft_ = std::max<int64_t>(*timeLeft_ - used.count(), 0);
}

std::size_t ManagerInfo::tableBytes() const
{
    if (maxMemory_ == 0)
        return DefaultTableBytes;
    return std::min(static_cast<std::size_t>(maxMemory_ / 2), MaxTableBytes);
}

bool ManagerInfo::exactlyFive() const
{
    return (rule_ & ExactlyFiveBit) != 0;
}

std::optional<int64_t> ManagerInfo::unsupportedRule(int32_t skillLevel) const
{
    const int64_t playable = skillLevel == MasterLevel ? ExactlyFiveBit | ContinuousBit : ContinuousBit;
    if (rule_ & ~playable)
        return rule_;
    return std::nullopt;
}

} // namespace quintora::pbrain
