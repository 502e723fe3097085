// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When the shared audio device opens: at once, or only after the first frame is painted.
#include "media/AudioDevice.h"
#include "MediaTestSupport.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace quintora::test {
namespace {

TEST(AudioDevice, WaitsForTheFirstPaintBeforeOpening)
{
    useAudioDriver("dummy");
    AudioDevice device(AudioDevice::Opening::AfterFirstFrame);
    QTest::qWait(200);
    ASSERT_TRUE(device.isOpening());

    QObject window;
    QEvent paint(QEvent::Paint);
    QCoreApplication::sendEvent(&window, &paint);
    QElapsedTimer sincePaint;
    sincePaint.start();
    ASSERT_TRUE(settles(device));
    EXPECT_TRUE(device.isOpen());
    EXPECT_LT(sincePaint.elapsed(), 900) << "opened by the fallback timer, not the paint";
}

TEST(AudioDevice, OpensAfterAWhileWhenNothingIsPainted)
{
    useAudioDriver("dummy");
    AudioDevice device(AudioDevice::Opening::AfterFirstFrame);
    ASSERT_TRUE(settles(device));
    EXPECT_TRUE(device.isOpen());
}

} // namespace
} // namespace quintora::test
