// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoneClick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quintora::sound {

namespace {

// At 44100 samples a second this makes 5292 samples.
constexpr double Seconds = 0.12;
constexpr double Peak = 0.8; // of full scale

// A fixed xorshift generator: the standard distributions may differ between
// libraries, and the file must come out the same everywhere.
class Noise {
public:
    // Gives a value from just above -1 to just below 1 and moves the state on, so the order of
    // calls decides the sound.
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1.0;
    }

private:
    // The seed must not be 0: shifts and exclusive-ors would keep it at 0 and the noise would be a
    // constant -1.
    std::uint32_t state_ = 0x5EED1234u;
};

// Band-pass biquad with constant peak gain.
class Resonator {
public:
    // The coefficients are divided by a0 here so that step() need not do it. A higher q narrows
    // the band and lets it ring longer.
    Resonator(double frequency, double q)
    {
        const double w = 2 * std::numbers::pi * frequency / SampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }

    // Call once for each sample, in order, since the result depends on the last two inputs and
    // outputs. The older values are moved along before the newer ones are overwritten.
    double step(double x)
    {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Starts at 0 when t is 0, rises within about the attack time and dies away; both times are in
// seconds and must be above 0.
double attackDecay(double t, double attack, double decay)
{
    return (1 - std::exp(-t / attack)) * std::exp(-t / decay);
}

} // namespace

std::vector<std::int16_t> stoneClick()
{
    const int count = static_cast<int>(Seconds * SampleRate);
    Noise noise;
    Resonator click(2600, 5);
    Resonator ring(820, 12);
    std::vector<double> mix(count);
    // The phase is summed sample by sample because the pitch changes: it starts at 210 Hz, is near
    // 172 Hz after 10 ms and settles towards 150 Hz.
    double knockPhase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double burst = noise.next() * attackDecay(t, 0.0003, 0.004);
        // The knock's pitch falls as the board settles.
        knockPhase += 2 * std::numbers::pi * (150 + 60 * std::exp(-t / 0.01)) / SampleRate;
        const double knock = std::sin(knockPhase) * attackDecay(t, 0.0008, 0.018);
        // Both filters hear the same burst, and the ring gets a further decay of its own.
        mix[i] = 1.6 * click.step(burst) + 2.5 * ring.step(burst) * std::exp(-t / 0.025) + 0.7 * knock;
    }

    // Remove any offset, then fade the tail so the sound ends at rest.
    double previousIn = 0;
    double previousOut = 0;
    for (double& x : mix) {
        // A constant input cancels against previousIn, and what is left shrinks by 0.995 a sample.
        const double out = x - previousIn + 0.995 * previousOut;
        previousIn = x;
        previousOut = out;
        x = out;
    }
    // 441 samples, or 10 ms. Counting back from the end, the last sample is multiplied by 0 and
    // the factor climbs towards 1.
    const int fade = SampleRate / 100;
    for (int i = 0; i < fade; ++i)
        mix[count - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fade);

    // Measured after the filter and the fade, as both change the peak. The loudest sample then
    // lands on 0.8 * 32767, rounded to 26214.
    double loudest = 0;
    for (double x : mix)
        loudest = std::max(loudest, std::abs(x));
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(mix[i] / loudest * Peak * 32767));
    return samples;
}

std::vector<std::uint8_t> waveFileBytes(const std::vector<std::int16_t>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> file;
    file.reserve(44 + dataBytes);
    // Copies exactly four characters, hence the space in "fmt ".
    auto text = [&](const char* four) {
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<std::uint8_t>(four[i]));
    };
    // Lowest byte first: 44100 in four bytes is 44 AC 00 00.
    auto little = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    text("RIFF");
    // The RIFF size leaves out its own first eight bytes: 44 - 8 = 36, plus the data.
    little(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    little(16, 4);
    little(1, 2); // PCM
    little(1, 2); // mono
    little(SampleRate, 4);
    little(SampleRate * 2, 4); // bytes a second
    little(2, 2);              // bytes a frame
    little(16, 2);
    text("data");
    little(dataBytes, 4);
    for (std::int16_t sample : samples)
        little(static_cast<std::uint16_t>(sample), 2);
    return file;
}

} // namespace quintora::sound
