#pragma once
#include "media/SoundFont.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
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

    // Opens the piece, closing any piece opened before. True when the audio device,
    // the soundfont and the file are all there and the file is a whole MIDI file.
    // The synthesiser loads the piece in the background (loading the soundfont would
    // hold up start-up); should it fail there, the player closes itself. The mixer's
    // loaders are not made for two threads, so load other sounds before this.
    bool open(const QString& file);
    bool isOpen() const { return open_; }
    // True from a successful open until the synthesiser has loaded the piece.
    bool isLoading() const { return loading_.valid(); }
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

private:
    static void mixerFinished();
    void takeLoadedMusic(unsigned loadNumber);
    void startPlaying();
    void deliverFinished(unsigned playNumber);
    std::int64_t elapsed() const;

    const AudioDevice& device_;
    std::string soundFont_;
    bool open_ = false;
    std::future<_Mix_Music*> loading_;
    unsigned loadNumber_ = 0; // tells the latest load from those of pieces closed since
    _Mix_Music* music_ = nullptr;
    bool playing_ = false; // asked to play, and not ended or stopped since
    bool started_ = false; // the mixer plays the piece
    std::chrono::steady_clock::time_point startedAt_;
    std::int64_t position_ = 0;
    // Counts plays; read by SDL's audio thread to tag the end it reports.
    std::atomic<unsigned> playNumber_{0};
};

} // namespace quintora
