// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MusicPlayer.h"

#include "media/AudioDevice.h"
#include "media/AudioModules.h"
#include "media/MidiFileCheck.h"
#include "media/modules/AudioOutputModule.h"
#include "media/modules/SynthModule.h"

#include <QFile>
#include <QMetaObject>
#include <algorithm>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quintora {

namespace {

constexpr int SampleRate = 44100;

// The file's bytes when it is a whole MIDI file, else nothing.
QByteArray wholeMidiFile(const QString& file)
{
    QFile midi(file);
    if (!midi.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = midi.readAll();
    if (!isStandardMidiFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return {};
    return bytes;
}

} // namespace

MusicPlayer::MusicPlayer(const AudioDevice& device, std::string soundFont, QObject* parent)
    : QObject(parent), device_(device), soundFont_(std::move(soundFont))
{
    if (device_.isOpening())
        connect(&device_, &AudioDevice::settled, this, &MusicPlayer::deviceSettled);
}

MusicPlayer::~MusicPlayer()
{
    close();
}

bool MusicPlayer::open(const QString& file)
{
    close();
    if (!device_.isOpen() && !device_.isOpening())
        return false;
    std::error_code error;
    if (soundFont_.empty() || !std::filesystem::is_regular_file(soundFont_, error))
        return false;
    // The synthesiser takes any bytes when it loads and only fails when it plays.
    piece_ = wholeMidiFile(file);
    if (piece_.isEmpty())
        return false;
    open_ = true;
    position_ = 0;
    return true;
}

bool MusicPlayer::isLoading() const
{
    return open_ && (device_.isOpening() || loading_.valid());
}

void MusicPlayer::deviceSettled()
{
    if (!open_)
        return;
    if (!device_.isOpen()) {
        close();
        emit unavailable();
    } else if (playing_) {
        startLoading();
    }
}

void MusicPlayer::startLoading()
{
    if (synth_ != nullptr || loading_.valid() || !device_.isOpen())
        return;
    const unsigned loadNumber = ++loadNumber_;
    loading_ = std::async(std::launch::async, [this, loadNumber] {
        synthFunctions_ = synthModule();
        void* synth = synthFunctions_ != nullptr
                          ? synthFunctions_->create(soundFont_.c_str(), SampleRate, &MusicPlayer::pieceEnded, this)
                          : nullptr;
#ifdef __GLIBC__
        // Reading the soundfont leaves freed blocks in this thread's malloc arena,
        // which glibc would otherwise keep for the rest of the game.
        malloc_trim(0);
#endif
        QMetaObject::invokeMethod(
            this, [this, loadNumber] { takeLoadedSynth(loadNumber); }, Qt::QueuedConnection);
        return synth;
    });
}

void MusicPlayer::takeLoadedSynth(unsigned loadNumber)
{
    // The load of a player closed since has been collected by close().
    if (loadNumber != loadNumber_ || !loading_.valid())
        return;
    // The loader posts this just before it returns the synthesiser, so the wait is short.
    synth_ = loading_.get();
    if (synth_ == nullptr) {
        open_ = false;
        playing_ = false;
        return;
    }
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
    if (synth_ != nullptr)
        startPlaying();
    else
        startLoading();
}

void MusicPlayer::startPlaying()
{
    started_ = synthFunctions_->start(synth_, piece_.constData(), static_cast<std::size_t>(piece_.size()));
    playing_ = started_;
    startedAt_ = std::chrono::steady_clock::now();
    if (started_)
        device_.output()->setMusic(synthFunctions_->render, synth_);
}

bool MusicPlayer::isPlaying() const
{
    return started_ && synthFunctions_->isPlaying(synth_);
}

void MusicPlayer::stop()
{
    if (!playing_)
        return;
    position_ = started_ ? elapsed() : 0;
    playing_ = false;
    if (started_) {
        started_ = false;
        device_.output()->setMusic(nullptr, nullptr);
        synthFunctions_->stop(synth_);
        notifyFinished();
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
    if (loading_.valid()) { // waits for the load to finish
        if (void* synth = loading_.get())
            synthFunctions_->destroy(synth);
    }
    ++playNumber_; // drops notifications still on their way
    if (synth_ != nullptr) {
        // Once the output has let go of it, the audio thread cannot report its end.
        if (started_)
            device_.output()->setMusic(nullptr, nullptr);
        synthFunctions_->destroy(synth_);
    }
    synth_ = nullptr;
    piece_.clear();
    open_ = false;
    playing_ = false;
    started_ = false;
    position_ = 0;
}

// Runs on the audio thread when the piece has played to its end: it only hands the
// event to the player's thread.
void MusicPlayer::pieceEnded(void* context)
{
    static_cast<MusicPlayer*>(context)->notifyFinished();
}

void MusicPlayer::notifyFinished()
{
    const unsigned playNumber = playNumber_;
    QMetaObject::invokeMethod(
        this, [this, playNumber] { deliverFinished(playNumber); }, Qt::QueuedConnection);
}

void MusicPlayer::deliverFinished(unsigned playNumber)
{
    if (playNumber != playNumber_)
        return;
    if (playing_) { // the piece played to its end
        position_ = std::max<std::int64_t>(elapsed(), 1);
        playing_ = false;
        started_ = false;
        device_.output()->setMusic(nullptr, nullptr);
    }
    emit finished();
}

std::int64_t MusicPlayer::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startedAt_).count();
}

} // namespace quintora
