// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quintora {

struct AudioOutputFunctions;
struct SynthFunctions;

// The audio modules, loaded on first use and kept for the rest of the program (their
// libraries start threads of their own). Null when a module or its libraries cannot
// be loaded. Safe to call from any thread; each call after the first returns at once.
const AudioOutputFunctions* audioOutputModule();
const SynthFunctions* synthModule();

} // namespace quintora
