// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/AudioModules.h"

#include "media/modules/AudioOutputModule.h"
#include "media/modules/SynthModule.h"

#include <dlfcn.h>

namespace quintora {

namespace {

// The modules are looked up by name: the executable's run path names their folder
// (the build's module folder, or the installed one beside the program's).
template <class Functions> const Functions* loadModule(const char* fileName, const char* entry)
{
    void* module = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        return nullptr;
    using Entry = const Functions* (*)();
    const auto function = reinterpret_cast<Entry>(dlsym(module, entry));
    return function != nullptr ? function() : nullptr;
}

} // namespace

const AudioOutputFunctions* audioOutputModule()
{
    static const AudioOutputFunctions* const functions =
        loadModule<AudioOutputFunctions>(QUINTORA_AUDIO_OUTPUT_MODULE, AudioOutputEntry);
    return functions;
}

const SynthFunctions* synthModule()
{
    static const SynthFunctions* const functions = loadModule<SynthFunctions>(QUINTORA_SYNTH_MODULE, SynthEntry);
    return functions;
}

} // namespace quintora
