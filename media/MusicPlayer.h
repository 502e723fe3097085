#pragma once
#include "media/SoundFont.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

struct _Mix_Music;

namespace quintora {

class AudioDevice;

// The background music: one MIDI piece played through the shared audio device.
// SDL's mixer has a single music stream, so only one player may be open at a time.
class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // soundFont: the General MIDI font to synthesise with (ignored on Windows, where
    // the system's MIDI synthesiser plays).
    explicit MusicPlayer(const AudioDevice& device, std::string soundFont = defaultSoundFont(),
                         QObject* parent = nullptr);
    ~MusicPlayer() override;

    // Loads the piece, closing any piece loaded before. True only when the audio
    // device, the soundfont and the file are all there and the file is a MIDI file
    // the synthesiser accepts.
    bool open(const QString& file);
    bool isOpen() const { return music_ != nullptr; }
    // Starts the piece from its beginning (the synthesiser cannot start mid-piece);
    // does nothing while it plays or when the player is not open.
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

private:
    static void mixerFinished();
    void deliverFinished(unsigned playNumber);
    std::int64_t elapsed() const;

    const AudioDevice& device_;
    std::string soundFont_;
    _Mix_Music* music_ = nullptr;
    bool playing_ = false;
    std::chrono::steady_clock::time_point startedAt_;
    std::int64_t position_ = 0;
    // Counts plays; read by SDL's audio thread to tag the end it reports.
    std::atomic<unsigned> playNumber_{0};
};

} // namespace quintora
