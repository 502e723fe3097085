// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The MIDI synthesiser module: FluidSynth set up for one calm piece. Loaded only when
// the music is first switched on, so the synthesiser and its libraries cost nothing
// while the music stays off.
#include "media/modules/SynthModule.h"

#include <fluidsynth.h>

#include <atomic>

namespace quintora {

namespace {

// Few notes sound at once in the game's piece; a voice costs memory and time.
constexpr int Voices = 32;

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    void (*ended)(void*) = nullptr;
    void* context = nullptr;
    std::atomic<bool> endReported{false};
};

void destroy(void* handle)
{
    auto* s = static_cast<Synth*>(handle);
    if (s->player != nullptr)
        delete_fluid_player(s->player);
    if (s->synth != nullptr)
        delete_fluid_synth(s->synth);
    delete_fluid_settings(s->settings);
    delete s;
}

void* create(const char* soundFont, int sampleRate, void (*ended)(void*), void* context)
{
    // FluidSynth's own messages would go to the terminal; failures are reported by the
    // return values instead.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    auto* s = new Synth;
    s->ended = ended;
    s->context = context;
    s->settings = new_fluid_settings();
    fluid_settings_setnum(s->settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(s->settings, "synth.polyphony", Voices);
    // The level the music had when SDL's mixer drove the synthesiser; FluidSynth's own
    // default is a quarter of it.
    fluid_settings_setnum(s->settings, "synth.gain", 0.8);
    // The piece is quiet and slow: effects would cost time and memory for little.
    fluid_settings_setint(s->settings, "synth.reverb.active", 0);
    fluid_settings_setint(s->settings, "synth.chorus.active", 0);
    // Only the instruments the piece selects have their samples read, and they are
    // not locked into memory.
    fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(s->settings, "synth.lock-memory", 0);
    fluid_settings_setint(s->settings, "synth.cpu-cores", 1);
    s->synth = new_fluid_synth(s->settings);
    if (s->synth == nullptr || fluid_synth_sfload(s->synth, soundFont, 1) == FLUID_FAILED) {
        destroy(s);
        return nullptr;
    }
    return s;
}

void stop(void* handle)
{
    auto* s = static_cast<Synth*>(handle);
    if (s->player != nullptr) {
        fluid_player_stop(s->player);
        delete_fluid_player(s->player);
        s->player = nullptr;
    }
    fluid_synth_all_sounds_off(s->synth, -1);
}

bool start(void* handle, const char* bytes, std::size_t size)
{
    auto* s = static_cast<Synth*>(handle);
    stop(s);
    // A new player each time: a player that has played to its end does not start again.
    s->player = new_fluid_player(s->synth);
    s->endReported = false;
    if (s->player == nullptr || fluid_player_add_mem(s->player, bytes, size) == FLUID_FAILED
        || fluid_player_play(s->player) == FLUID_FAILED) {
        stop(s);
        return false;
    }
    return true;
}

bool isPlaying(void* handle)
{
    auto* s = static_cast<Synth*>(handle);
    return s->player != nullptr && fluid_player_get_status(s->player) == FLUID_PLAYER_PLAYING;
}

void render(void* handle, std::int16_t* samples, int frames)
{
    auto* s = static_cast<Synth*>(handle);
    fluid_synth_write_s16(s->synth, frames, samples, 0, 2, samples, 1, 2);
    if (s->player != nullptr && !s->endReported && fluid_player_get_status(s->player) == FLUID_PLAYER_DONE) {
        s->endReported = true;
        s->ended(s->context);
    }
}

constexpr SynthFunctions Functions{create, destroy, start, stop, isPlaying, render};

} // namespace

} // namespace quintora

extern "C" __attribute__((visibility("default"))) const quintora::SynthFunctions* quintoraSynth()
{
    return &quintora::Functions;
}
