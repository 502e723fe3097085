// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/SettingsStore.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace quintora;

namespace {

// The values LoadSettings gives; the game state is large, so each run reuses one.
struct Loaded {
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    Settings settings;

    bool operator==(const Loaded& other) const
    {
        return state->boardSize == other.state->boardSize && state->stats == other.state->stats
               && settings.skillLevel == other.settings.skillLevel && settings.skinIndex == other.settings.skinIndex
               && settings.frameStyle == other.settings.frameStyle && settings.musicOn == other.settings.musicOn
               && settings.soundOn == other.settings.soundOn && settings.languageFile == other.settings.languageFile;
    }

    // Reads the store at path into a fresh set of values.
    void load(const QString& path)
    {
        state->boardSize = 0;
        state->stats = {};
        settings = Settings{};
        QSettings store(path, QSettings::IniFormat);
        FUZZ_CHECK(loadSettings(store, *state, settings));
    }
};

// QSettings keeps each parsed file by name and parses it again only when its size or time
// changed: a rewrite of the same size within the same millisecond would go unseen, and a
// file it has just written would be handed back from memory. So each of the two store
// files gets a time of its own after it is written.
QString storePath(const char* name)
{
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    return dir.filePath(QString::fromLatin1(name));
}

void stampAsNew(const QString& path)
{
    static qint64 seconds = 0;
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadWrite));
    FUZZ_CHECK(file.setFileTime(QDateTime::fromSecsSinceEpoch(++seconds), QFileDevice::FileModificationTime));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QString path = storePath("input.ini");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size))
                   == static_cast<qint64>(size));
    }
    stampAsNew(path);
    static Loaded first;
    first.load(path);

    // Whatever was read survives being written and read back, as it does between two runs.
    // The copy starts empty, and its new time makes Qt parse what it wrote instead of
    // handing back what it remembers.
    const QString copyPath = storePath("copy.ini");
    QFile::remove(copyPath);
    {
        QSettings store(copyPath, QSettings::IniFormat);
        // Written to an empty store, the counters arrive as what the run counted.
        first.state->countedThisRun = first.state->stats;
        FUZZ_CHECK(saveSettings(store, *first.state, first.settings).ok);
    }
    stampAsNew(copyPath);
    static Loaded second;
    second.load(copyPath);
    FUZZ_CHECK(first == second);
    return 0;
}
