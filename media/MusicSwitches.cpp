#include "media/MusicSwitches.h"

#include "media/MusicPlayer.h"

namespace quintora {

void muClick(Settings& settings, MusicPlayer& player)
{
    settings.MusicOn = (settings.MusicOn + 1) % 2;
    if (!player.isOpen())
        return;
    player.stop();
    if (settings.MusicOn == 1) {
        player.rewind();
        player.play();
    }
}

void soClick(Settings& settings)
{
    settings.SoundOn = (settings.SoundOn + 1) % 2;
}

void MpNotify(const Settings& settings, MusicPlayer& player)
{
    if (settings.MusicOn == 1 && player.position() != 0) {
        player.rewind();
        player.play();
    }
}

} // namespace quintora
