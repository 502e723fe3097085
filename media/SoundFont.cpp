// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/SoundFont.h"

#include <filesystem>

namespace quintora {

std::string defaultSoundFont()
{
#ifndef _WIN32
    // TimGM6mb is preferred over the default link, which may point at a font of
    // 140 MB that takes far longer to load.
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf3/default-GM.sf3",
                             "/usr/share/sounds/sf2/default-GM.sf2"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
            return path;
    }
#endif
    return {};
}

} // namespace quintora
