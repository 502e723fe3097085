#include "media/MusicPlayer.h"

#include "media/AudioDevice.h"
#include "media/MidiFileCheck.h"

#include <QFile>
#include <QMetaObject>
#include <SDL_mixer.h>
#include <algorithm>
#include <filesystem>

namespace quintora {

namespace {
// The player whose piece the mixer reports on. SDL calls the finished hook with the
// audio device locked, and Mix_HookMusicFinished takes the same lock, so once the
// hook is removed no call can still be using the player.
std::atomic<MusicPlayer*> hookedPlayer{nullptr};
}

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
    QFile midi(file);
    if (!midi.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = midi.readAll();
    if (!isStandardMidiFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return false;
    music_ = Mix_LoadMUS(file.toUtf8().constData());
    if (music_ == nullptr)
        return false;
    hookedPlayer = this;
    Mix_HookMusicFinished(&MusicPlayer::mixerFinished);
    position_ = 0;
    return true;
}

void MusicPlayer::play()
{
    if (music_ == nullptr || playing_)
        return;
    ++playNumber_;
    if (Mix_PlayMusic(music_, 1) != 0)
        return;
    playing_ = true;
    position_ = 0;
    startedAt_ = std::chrono::steady_clock::now();
}

void MusicPlayer::stop()
{
    if (!playing_)
        return;
    position_ = elapsed();
    playing_ = false;
    Mix_HaltMusic();
}

void MusicPlayer::rewind()
{
    stop();
    position_ = 0;
}

std::int64_t MusicPlayer::position() const
{
    return playing_ ? elapsed() : position_;
}

void MusicPlayer::close()
{
    if (music_ == nullptr)
        return;
    if (hookedPlayer == this) {
        Mix_HookMusicFinished(nullptr);
        hookedPlayer = nullptr;
    }
    ++playNumber_; // drops notifications still on their way
    if (playing_)
        Mix_HaltMusic();
    playing_ = false;
    Mix_FreeMusic(music_);
    music_ = nullptr;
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
