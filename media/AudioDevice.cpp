// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/AudioDevice.h"

#include "media/AudioModules.h"
#include "media/modules/AudioOutputModule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace quintora {

namespace {
// A small buffer keeps the move sound close to the click; 512 frames is about 12 ms.
constexpr int BufferFrames = 512;
// The longest the audio waits for the first frame, should none come (a window shown
// minimised).
constexpr int FirstFrameWaitMs = 1000;
} // namespace

AudioDevice::AudioDevice(Opening when, QObject* parent) : QObject(parent)
{
    if (when == Opening::Now) {
        startOpening();
        return;
    }
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(FirstFrameWaitMs, this, &AudioDevice::startOpening);
}

bool AudioDevice::eventFilter(QObject*, QEvent* event)
{
    // Queued, so the painting and its flush to the screen finish first.
    if (event->type() == QEvent::Paint)
        QMetaObject::invokeMethod(this, &AudioDevice::startOpening, Qt::QueuedConnection);
    return false;
}

void AudioDevice::startOpening()
{
    if (opening_.valid())
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    opening_ = std::async(std::launch::async, [this] {
        const AudioOutputFunctions* output = audioOutputModule();
        deviceOpen_ = output != nullptr && output->open(BufferFrames);
        QMetaObject::invokeMethod(
            this, [this] { settle(deviceOpen_); }, Qt::QueuedConnection);
    });
}

AudioDevice::~AudioDevice()
{
    if (opening_.valid())
        opening_.wait();
    if (deviceOpen_)
        audioOutputModule()->close();
}

const AudioOutputFunctions* AudioDevice::output() const
{
    return isOpen() ? audioOutputModule() : nullptr;
}

void AudioDevice::settle(bool open)
{
    state_ = open ? State::Open : State::Unavailable;
    emit settled();
}

} // namespace quintora
