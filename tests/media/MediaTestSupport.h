// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "media/AudioDevice.h"
#include "media/MusicPlayer.h"

namespace quintora::test {

// SDL reads these when the audio device opens, so set them before making an
// AudioDevice. The disk driver writes raw 16-bit stereo samples to `diskFile`, and with
// no delay it renders far faster than real time.
inline void useAudioDriver(const char* driver, const QString& diskFile = "/dev/null")
{
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", diskFile.toLocal8Bit().constData(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

// Names each case of a parameterised test after the `name` of its parameter.
struct CaseName {
    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return info.param.name;
    }
};

inline QString dataFile(const char* name)
{
    return QString(QUINTORA_SOURCE_DIR) + "/data/" + name;
}

inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The path of `name` in `dir`, the file written only when there are bytes for it.
inline QString fileIn(const QTemporaryDir& dir, const char* name, const std::optional<QByteArray>& bytes)
{
    const QString path = dir.filePath(name);
    if (bytes)
        writeFile(path, *bytes);
    return path;
}

// Runs the event loop until `busy` turns false, sleeping until an event comes and
// handling it at once, as the game's loop does (polling would hide events that come
// early). False when it is still busy after ten seconds.
template <class Busy> bool waitWhile(Busy busy)
{
    const QDeadlineTimer deadline(10000);
    QTimer wakeUp; // so the deadline is seen even when no event comes
    wakeUp.start(50);
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return !busy();
}

// Waits until the device has opened in the background, or found it cannot.
inline bool settles(const AudioDevice& device)
{
    return waitWhile([&device] { return device.isOpening(); });
}

// Waits until the device has settled and the synthesiser for a piece asked to play
// has loaded.
inline bool finishesLoading(const MusicPlayer& player)
{
    return waitWhile([&player] { return player.isLoading(); });
}

// A MIDI file with one short piano note (a quarter of a second at the default tempo),
// so the piece ends soon after it starts.
inline const QByteArray ShortPiece = QByteArray::fromHex("4d546864 00000006 0000 0001 0060"
                                                         "4d54726b 0000000f"
                                                         "00c000"   // piano
                                                         "00903c64" // middle C on
                                                         "30803c00" // off a quarter later
                                                         "00ff2f00");

} // namespace quintora::test
