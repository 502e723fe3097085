#include "app/SettingsStore.h"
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

// QSettings keeps each parsed file by name and parses it again only when its size or time
// changed: a rewrite of the same size within the same millisecond would go unseen, and a
// file it has just written would be handed back from memory. So each of the two store
// files gets a time of its own after it is written.
QString StorePath(const char* name)
{
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    return dir.filePath(QString::fromLatin1(name));
}

void StampAsNew(const QString& path)
{
    static qint64 seconds = 0;
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadWrite));
    FUZZ_CHECK(file.setFileTime(QDateTime::fromSecsSinceEpoch(++seconds), QFileDevice::FileModificationTime));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QString path = StorePath("input.ini");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    }
    StampAsNew(path);
    static Loaded first;
    first.load(path);

    // Whatever was read survives being written and read back, as it does between two runs.
    // The copy starts empty, and its new time makes Qt parse what it wrote instead of
    // handing back what it remembers.
    const QString copyPath = StorePath("copy.ini");
    QFile::remove(copyPath);
    {
        QSettings store(copyPath, QSettings::IniFormat);
        FUZZ_CHECK(SaveSettings(store, *first.state, first.settings));
    }
    StampAsNew(copyPath);
    static Loaded second;
    second.load(copyPath);
    FUZZ_CHECK(first == second);
    return 0;
}
