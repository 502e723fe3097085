// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MoveSound.h"

#include "media/AudioDevice.h"
#include "media/modules/AudioOutputModule.h"

namespace quintora {

// Plays one sound through the device's output, or beeps when none is loaded. Loading happens at
// construction or, if the device is still opening, once it settles; until then sound_ stays null,
// which play and isPlaying test before touching output_.
MoveSound::MoveSound(const AudioDevice& device, const QString& file, std::function<void()> beep)
    : beep_(std::move(beep))
{
    if (device.isOpening())
        waitForDevice_ =
            QObject::connect(&device, &AudioDevice::settled, [this, &device, file] { load(device, file); });
    else
        load(device, file);
}

MoveSound::~MoveSound()
{
    // The waiting lambda holds this, so it must not outlive the object; without a connection this
    // does nothing.
    QObject::disconnect(waitForDevice_);
    if (sound_ != nullptr)
        output_->freeSound(sound_);
}

void MoveSound::load(const AudioDevice& device, const QString& file)
{
    output_ = device.output();
    if (output_ != nullptr)
        sound_ = output_->loadSound(file.toUtf8().constData());
}

void MoveSound::play()
{
    if (sound_ != nullptr)
        output_->playSound(sound_);
    else if (beep_)
        beep_();
}

bool MoveSound::isPlaying() const
{
    return sound_ != nullptr && output_->isSoundPlaying();
}

} // namespace quintora
