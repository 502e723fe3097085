// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long a move sound waits between the click that plays it and the audio
// buffer that carries its first samples to the device: the audio thread marks each
// buffer it starts, and the first buffer begun after play() is the one the sound
// starts in. Runs on SDL's disk driver, which takes buffers at the pace of a sound card.
// Usage: move_sound_delay <data folder> [clicks]
#include "media/AudioDevice.h"
#include "media/MoveSound.h"
#include "media/modules/AudioOutputModule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> lastBufferStart{0};

// Stands in for the music: silent, and notes when the audio thread starts a buffer.
void markBuffer(void*, std::int16_t* samples, int frames)
{
    lastBufferStart = Clock::now().time_since_epoch().count();
    std::memset(samples, 0, static_cast<std::size_t>(frames) * 2 * sizeof(std::int16_t));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [clicks]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString data = QString::fromLocal8Bit(argv[1]) + "/";
    const int clicks = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;

    QTemporaryDir recording;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", QDir(recording.path()).filePath("out.raw").toLocal8Bit().constData(), 1);
    quintora::AudioDevice device;
    bool beeped = false;
    quintora::MoveSound sound(device, data + "open.wav", [&beeped] { beeped = true; });
    const QDeadlineTimer deadline(10000);
    while (device.isOpening() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!device.isOpen()) {
        std::fprintf(stderr, "the audio device did not open\n");
        return 1;
    }
    device.output()->setMusic(markBuffer, nullptr);

    std::mt19937 chance(1);
    std::vector<double> delays;
    for (int click = 0; click < clicks; ++click) {
        // Clicks land anywhere in a buffer's time.
        std::this_thread::sleep_for(std::chrono::microseconds(20000 + chance() % 30000));
        const auto clickedAt = Clock::now();
        sound.play();
        // A buffer begun after play() returned surely carries the sound; one begun while
        // it waited for the audio thread may not.
        const auto playedAt = Clock::now();
        while (lastBufferStart.load() < playedAt.time_since_epoch().count())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const Clock::time_point bufferAt{Clock::duration(lastBufferStart.load())};
        delays.push_back(std::chrono::duration<double, std::milli>(bufferAt - clickedAt).count());
    }
    device.output()->setMusic(nullptr, nullptr);
    if (beeped) {
        std::fprintf(stderr, "the move sound was not loaded: it beeped\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("click to move sound over %d clicks (ms): median %.1f, 90th percentile %.1f, worst %.1f\n", clicks,
                delays[delays.size() / 2], delays[delays.size() * 9 / 10], delays.back());
    return 0;
}
