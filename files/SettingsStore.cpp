// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing the settings store, matching names without regard to letter case.
#include "files/SettingsStore.h"

#include "game/Skins.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace quintora {
namespace {

inline constexpr FrameStyle DefaultFrameStyle = FrameStyle::Round;
inline constexpr int32_t DefaultSwitch = 1;

const char* const StatsNames[] = {"s0", "s1", "s2", "s3"};

// QSettings matches names with case on some systems and without on others; the store is
// meant to match without, everywhere. An exact match wins over other spellings.
QString storedName(const QStringList& keys, const QString& name)
{
    if (keys.contains(name))
        return name;
    for (const QString& key : keys)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    return {};
}

std::optional<int32_t> toInt32(const QVariant& value)
{
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::QString: {
        const int n = value.toString().toInt(&ok, 10); // int is 32 bits on every supported system
        return ok ? std::optional<int32_t>(n) : std::nullopt;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const qlonglong n = value.toLongLong(&ok);
        if (ok && n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(n);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

class Reader {
public:
    explicit Reader(QSettings& store) : store_(store), keys_(store.childKeys()) {}

    int32_t integer(const char* name, int32_t fallback) const
    {
        const QString key = storedName(keys_, QString::fromLatin1(name));
        if (key.isEmpty())
            return fallback;
        return toInt32(store_.value(key)).value_or(fallback);
    }

    std::string text(const char* name, const char* fallback) const
    {
        const QString key = storedName(keys_, QString::fromLatin1(name));
        if (key.isEmpty())
            return fallback;
        const QVariant value = store_.value(key);
        return value.typeId() == QMetaType::QString ? value.toString().toStdString() : std::string(fallback);
    }

private:
    QSettings& store_;
    const QStringList keys_;
};

// A counter read from the store: one below 0 (a hand-edited or damaged file) reads as 0.
int32_t storedCount(const Reader& read, const char* name)
{
    return std::max(read.integer(name, 0), 0);
}

// A counter stops at the 32-bit maximum instead of wrapping round.
int32_t added(int32_t stored, int32_t counted)
{
    const int64_t sum = int64_t{stored} + std::max(counted, 0);
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

// Two runs of the game closing at once must not both read the counters before either
// writes them. The lock lies beside the store's file, whose folder is made first so that
// the first run to close takes the same lock as the others.
QString countersLockPath(const QSettings& store)
{
#ifdef Q_OS_WIN
    if (store.format() == QSettings::NativeFormat) // the registry: no folder of its own
        return QDir::temp().filePath(QStringLiteral("Quintora.counters.lock"));
#endif
    const QFileInfo file(store.fileName());
    QDir().mkpath(file.absolutePath());
    return file.absoluteFilePath() + QStringLiteral(".counters.lock");
}

// The store says only that it could not write; what the system says when asked to make
// a file of its size in its folder is the reason the player can act on.
QString whyUnwritable(const QString& storeFile)
{
    const QFileInfo file(storeFile);
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(file.absolutePath()).toStdString(), error);
    if (error)
        return QString::fromStdString(error.message());
    QTemporaryFile probe(file.absolutePath() + QStringLiteral("/.Quintora-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    const QByteArray bytes(static_cast<qsizetype>(std::max<qint64>(file.size(), 4096)), ' ');
    if (probe.write(bytes) != bytes.size() || !probe.flush())
        return probe.errorString();
    return QStringLiteral("the file could not be replaced");
}

class Writer {
public:
    explicit Writer(QSettings& store) : store_(store), keys_(store.childKeys()) {}

    void operator()(const char* name, const QVariant& value)
    {
        const QString canonical = QString::fromLatin1(name);
        for (const QString& key : keys_)
            if (key != canonical && key.compare(canonical, Qt::CaseInsensitive) == 0)
                store_.remove(key);
        store_.setValue(canonical, value);
    }

private:
    QSettings& store_;
    const QStringList keys_;
};

} // namespace

std::unique_ptr<QSettings> openUserSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orlenda"),
                                       QStringLiteral("Quintora"));
}

bool loadSettings(QSettings& store, GameState& state, Settings& settings)
{
    // A format error still leaves whatever could be parsed, so only an unreadable store stops here.
    if (store.status() == QSettings::AccessError)
        return false;
    const Reader read(store);
    settings.skillLevel = read.integer("Skill", DefaultSkillLevel);
    state.boardSize = read.integer("Size", DefaultBoardSize);
    settings.skinIndex = read.integer("Skin", DefaultSkinIndex);
    settings.languageFile = read.text("Lang", DefaultLanguageFile);
    settings.frameStyle = static_cast<FrameStyle>(read.integer("Form", static_cast<int32_t>(DefaultFrameStyle)));
    settings.musicOn = read.integer("Music", DefaultSwitch);
    settings.soundOn = read.integer("Sound", DefaultSwitch);
    for (std::size_t i = 0; i < state.stats.size(); ++i)
        state.stats[i] = storedCount(read, StatsNames[i]);
    return true;
}

StoreWrite saveSettings(QSettings& store, const GameState& state, const Settings& settings)
{
    if (store.status() == QSettings::AccessError || !store.isWritable())
        return {false, whyUnwritable(store.fileName())};
    QLockFile lock(countersLockPath(store));
    // A run that holds the lock for longer has hung; closing goes on rather than wait for it.
    constexpr int LockWaitMs = 5000;
    const bool locked = lock.tryLock(LockWaitMs);
    store.sync(); // the counters as another run may have stored them since this one started
    std::array<int32_t, 4> counters{};
    {
        const Reader read(store);
        for (std::size_t i = 0; i < counters.size(); ++i)
            counters[i] = added(storedCount(read, StatsNames[i]), state.countedThisRun[i]);
    }
    Writer put(store);
    put("Skill", settings.skillLevel);
    put("Size", state.boardSize);
    put("Skin", settings.skinIndex);
    put("Form", static_cast<int32_t>(settings.frameStyle));
    put("Music", settings.musicOn);
    put("Sound", settings.soundOn);
    put("Lang", QString::fromStdString(settings.languageFile));
    for (std::size_t i = 0; i < counters.size(); ++i)
        put(StatsNames[i], counters[i]);
    store.sync();
    if (locked)
        lock.unlock();
    if (store.status() == QSettings::AccessError)
        return {false, whyUnwritable(store.fileName())};
    return {};
}

} // namespace quintora
