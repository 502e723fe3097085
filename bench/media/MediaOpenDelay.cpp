// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long the game's start-up waits for its audio: opening the device, opening
// the music and loading the move sound, as the window does it; and, apart from that,
// how long the device then takes to open and the synthesiser to load in the
// background until the piece plays (the audio modules load in the first run only).
// Usage: media_open_delay <data folder> [runs]
#include "media/AudioDevice.h"
#include "media/MoveSound.h"
#include "media/MusicPlayer.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [runs]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString data = QString::fromLocal8Bit(argv[1]) + "/";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    std::vector<double> device, music, sound, total, untilPlaying;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        quintora::AudioDevice audio;
        device.push_back(millisecondsSince(start));

        const auto musicStart = Clock::now();
        quintora::MusicPlayer player(audio);
        const bool opened = player.open(data + "music.mid");
        music.push_back(millisecondsSince(musicStart));

        const auto soundStart = Clock::now();
        quintora::MoveSound moveSound(audio, data + "open.wav", [] {});
        sound.push_back(millisecondsSince(soundStart));
        total.push_back(millisecondsSince(start));

        player.play();
        while (player.isLoading() || (player.isOpen() && !player.isPlaying()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        untilPlaying.push_back(millisecondsSince(start));

        if (!audio.isOpen() || !opened || !player.isOpen()) {
            std::fprintf(stderr, "audio device %s, music %s: the numbers do not include loading\n",
                         audio.isOpen() ? "open" : "not open", opened ? "open" : "not open");
            return 1;
        }
    }
    std::printf("median of %d runs (ms): audio device %.1f, music %.1f, move sound %.1f, start-up waits %.1f; "
                "music plays after %.1f\n",
                runs, median(device), median(music), median(sound), median(total), median(untilPlaying));
    return 0;
}
