#include "app/SettingsStore.h"
#include "tests/fuzz/FuzzCheck.h"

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
        return state->BoardSize == other.state->BoardSize && state->Stats == other.state->Stats
            && settings.SkillLevel == other.settings.SkillLevel && settings.SkinIndex == other.settings.SkinIndex
            && settings.FrameStyle == other.settings.FrameStyle && settings.MusicOn == other.settings.MusicOn
            && settings.SoundOn == other.settings.SoundOn && settings.LangFile == other.settings.LangFile;
    }

    // Reads the store at path into a fresh set of values.
    void load(const QString& path)
    {
        state->BoardSize = 0;
        state->Stats = {};
        settings = Settings{};
        QSettings store(path, QSettings::IniFormat);
        FUZZ_CHECK(LoadSettings(store, *state, settings));
    }
};

// QSettings keeps parsed files by name and may not notice a rewrite of the same size within
// the same millisecond, so every store gets a name of its own.
QString FreshStorePath()
{
    static QTemporaryDir dir;
    static unsigned long long counter = 0;
    FUZZ_CHECK(dir.isValid());
    return dir.filePath(QString::number(++counter) + QStringLiteral(".ini"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QString path = FreshStorePath();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    }
    static Loaded first;
    first.load(path);
    QFile::remove(path);

    // Whatever was read survives being written and read back, as it does between two runs.
    const QString copyPath = FreshStorePath();
    {
        QSettings store(copyPath, QSettings::IniFormat);
        FUZZ_CHECK(SaveSettings(store, *first.state, first.settings));
    }
    static Loaded second;
    second.load(copyPath);
    QFile::remove(copyPath);
    FUZZ_CHECK(first == second);
    return 0;
}
