// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "media/SoundFont.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>

namespace quintora {

class AudioDevice;
struct SynthFunctions;

// The background music: one MIDI piece played through the shared audio device. The
// synthesiser is made only when the piece is first asked to play, so it costs nothing
// while the music stays off.
class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // soundFont: the General MIDI font to synthesise with.
    explicit MusicPlayer(const AudioDevice& device, std::string soundFont = defaultSoundFont(),
                         QObject* parent = nullptr);
    ~MusicPlayer() override;

    // Opens the piece, closing any piece opened before. True when the soundfont and
    // the file are there, the file is a whole MIDI file, and the audio device is open
    // or still opening. Should the device then turn out missing, the player closes and
    // sends unavailable().
    bool open(const QString& file);
    bool isOpen() const { return open_; }
    // True while the audio device is still opening, and while the synthesiser loads
    // for a piece asked to play (it loads in the background: reading the soundfont
    // would hold up the window). Should loading fail, the player closes itself.
    bool isLoading() const;
    // True while the synthesiser plays the piece.
    bool isPlaying() const;
    // Starts the piece from its beginning (the synthesiser cannot start mid-piece),
    // or as soon as it has loaded; does nothing while it plays or when the player is
    // not open.
    void play();
    // Stops playing; the position stays where the piece stopped.
    void stop();
    // Stops playing and moves to the beginning.
    void rewind();
    // Milliseconds into the piece, 0 at the beginning. Once the piece has played to
    // its end this is where it ended, which is never 0.
    std::int64_t position() const;
    void close();

signals:
    // Sent on the player's thread when the piece reaches its end or a stop interrupts
    // it. The notification of a play that a later play has replaced is dropped, so a
    // stop followed by a new start is never mistaken for the end of the new piece.
    void finished();
    // Sent when the audio device has turned out missing after open() returned true.
    void unavailable();

private:
    void deviceSettled();
    void startLoading();
    void takeLoadedSynth(unsigned loadNumber);
    void startPlaying();
    void notifyFinished();
    void deliverFinished(unsigned playNumber);
    std::int64_t elapsed() const;
    static void pieceEnded(void* player);

    const AudioDevice& device_;
    std::string soundFont_;
    bool open_ = false;
    QByteArray piece_;
    const SynthFunctions* synthFunctions_ = nullptr;
    void* synth_ = nullptr;
    std::future<void*> loading_;
    unsigned loadNumber_ = 0; // tells the latest load from those of players closed since
    bool playing_ = false;    // asked to play, and not ended or stopped since
    bool started_ = false;    // the synthesiser plays the piece
    std::chrono::steady_clock::time_point startedAt_;
    std::int64_t position_ = 0;
    // Counts plays; read by the audio thread to tag the end it reports.
    std::atomic<unsigned> playNumber_{0};
};

} // namespace quintora
