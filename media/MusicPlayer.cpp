#include "media/MusicPlayer.h"

#include "media/AudioDevice.h"
#include "media/MidiFileCheck.h"

#include <QFile>
#include <QMetaObject>
#include <SDL_mixer.h>
#include <algorithm>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quintora {

namespace {
// The player whose piece the mixer reports on. SDL calls the finished hook with the
// audio device locked, and Mix_HookMusicFinished takes the same lock, so once the
// hook is removed no call can still be using the player.
std::atomic<MusicPlayer*> hookedPlayer{nullptr};

bool isWholeMidiFile(const QString& file)
{
    QFile midi(file);
    if (!midi.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = midi.readAll();
    return isStandardMidiFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
} // namespace

MusicPlayer::MusicPlayer(const AudioDevice& device, std::string soundFont, QObject* parent)
    : QObject(parent), device_(device), soundFont_(std::move(soundFont))
{
}

MusicPlayer::~MusicPlayer()
{
    close();
}

bool MusicPlayer::open(const QString& file)
{
    close();
    if (!device_.isOpen())
        return false;
#ifndef _WIN32
    // Without a font FluidSynth is not used and the mixer's error message points at
    // a missing Timidity configuration instead.
    std::error_code error;
    if (soundFont_.empty() || !std::filesystem::is_regular_file(soundFont_, error))
        return false;
    Mix_SetSoundFonts(soundFont_.c_str());
#endif
    // The synthesiser takes any bytes when it loads and only fails when it plays.
    if (!isWholeMidiFile(file))
        return false;
    const unsigned loadNumber = ++loadNumber_;
    loading_ = std::async(std::launch::async, [this, loadNumber, path = file.toUtf8()] {
        _Mix_Music* music = Mix_LoadMUS(path.constData());
#ifdef __GLIBC__
        // Reading the soundfont leaves megabytes of freed blocks in this thread's
        // malloc arena, which glibc would otherwise keep for the rest of the game.
        malloc_trim(0);
#endif
        QMetaObject::invokeMethod(
            this, [this, loadNumber] { takeLoadedMusic(loadNumber); }, Qt::QueuedConnection);
        return music;
    });
    open_ = true;
    position_ = 0;
    return true;
}

void MusicPlayer::takeLoadedMusic(unsigned loadNumber)
{
    // The load of a piece closed since has been collected by close().
    if (loadNumber != loadNumber_ || !loading_.valid())
        return;
    // The loader posts this just before it returns the piece, so the wait is short.
    music_ = loading_.get();
    if (music_ == nullptr) {
        open_ = false;
        playing_ = false;
        return;
    }
    hookedPlayer = this;
    Mix_HookMusicFinished(&MusicPlayer::mixerFinished);
    if (playing_)
        startPlaying();
}

void MusicPlayer::play()
{
    if (!open_ || playing_)
        return;
    ++playNumber_;
    playing_ = true;
    position_ = 0;
    if (music_ != nullptr)
        startPlaying();
}

void MusicPlayer::startPlaying()
{
    started_ = Mix_PlayMusic(music_, 1) == 0;
    playing_ = started_;
    startedAt_ = std::chrono::steady_clock::now();
}

void MusicPlayer::stop()
{
    if (!playing_)
        return;
    position_ = started_ ? elapsed() : 0;
    playing_ = false;
    if (started_) {
        started_ = false;
        Mix_HaltMusic();
    }
}

void MusicPlayer::rewind()
{
    stop();
    position_ = 0;
}

std::int64_t MusicPlayer::position() const
{
    if (!playing_)
        return position_;
    return started_ ? elapsed() : 0;
}

void MusicPlayer::close()
{
    if (!open_)
        return;
    if (loading_.valid()) { // waits for the load to finish
        if (_Mix_Music* music = loading_.get())
            Mix_FreeMusic(music);
    }
    if (hookedPlayer == this) {
        Mix_HookMusicFinished(nullptr);
        hookedPlayer = nullptr;
    }
    ++playNumber_; // drops notifications still on their way
    if (started_)
        Mix_HaltMusic();
    if (music_ != nullptr)
        Mix_FreeMusic(music_);
    music_ = nullptr;
    open_ = false;
    playing_ = false;
    started_ = false;
    position_ = 0;
}

// Runs on SDL's audio thread at the piece's end, or inside Mix_HaltMusic: it may not
// call the mixer, so it only hands the event to the player's thread.
void MusicPlayer::mixerFinished()
{
    MusicPlayer* player = hookedPlayer;
    if (player == nullptr)
        return;
    const unsigned playNumber = player->playNumber_;
    QMetaObject::invokeMethod(
        player, [player, playNumber] { player->deliverFinished(playNumber); },
        Qt::QueuedConnection);
}

void MusicPlayer::deliverFinished(unsigned playNumber)
{
    if (playNumber != playNumber_)
        return;
    if (playing_) { // the piece played to its end
        position_ = std::max<std::int64_t>(elapsed(), 1);
        playing_ = false;
        started_ = false;
    }
    emit finished();
}

std::int64_t MusicPlayer::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - startedAt_)
        .count();
}

} // namespace quintora
