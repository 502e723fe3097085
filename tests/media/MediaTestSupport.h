#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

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
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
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

// A MIDI file with one short piano note (a quarter of a second at the default tempo),
// so the piece ends soon after it starts.
inline const QByteArray ShortPiece = QByteArray::fromHex(
    "4d546864 00000006 0000 0001 0060"
    "4d54726b 0000000f"
    "00c000"   // piano
    "00903c64" // middle C on
    "30803c00" // off a quarter later
    "00ff2f00");

} // namespace quintora::test
