/*
 * Moves the player's settings, the board size and the statistics between the program's structures
 * and a QSettings store. Loading goes through Reader, which replaces a missing or unusable entry
 * with its default, one entry at a time. Saving goes through Writer, which leaves a single
 * spelling of each name behind. Both match names through the list of keys taken when they are
 * constructed, and both directions must use the same names.
 */
#include "app/SettingsStore.h"

#include <QStringList>
#include <QVariant>

#include <limits>
#include <optional>

namespace quintora {
namespace {

inline constexpr int32_t DefaultSkillLevel = 2;
inline constexpr int32_t DefaultSkinIndex = 6;
inline constexpr int32_t DefaultFrameStyle = FrameRound;
inline constexpr int32_t DefaultSwitch = 1;

const char* const StatsNames[] = {"s0", "s1", "s2", "s3"};

// QSettings matches names with case on some systems and without on others; the store is
// meant to match without, everywhere. An exact match wins over other spellings.
QString StoredName(const QStringList& keys, const QString& name)
{
    if (keys.contains(name))
        return name;
    for (const QString& key : keys)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    return {};
}

// Accepts whole numbers stored as text or as a number, since the type QSettings returns depends on
// the platform's format: INI files give strings. Other types, such as the list QSettings makes of
// an unquoted INI value with commas, give nullopt, and the caller's default applies.
std::optional<int32_t> ToInt32(const QVariant& value)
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
        // Checked before narrowing: an unsigned 3000000000 fits qlonglong but not int32_t, so it
        // is refused instead of turning negative.
        if (ok && n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(n);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Lends out no reference to the store and must not outlive it. Ranges are not checked here: a
// stored 999 comes back as 999.
class Reader {
public:
    explicit Reader(QSettings& store) : store_(store), keys_(store.childKeys()) {}

    int32_t integer(const char* name, int32_t fallback) const
    {
        const QString key = StoredName(keys_, QString::fromLatin1(name));
        if (key.isEmpty())
            return fallback;
        return ToInt32(store_.value(key)).value_or(fallback);
    }

    std::string text(const char* name, const char* fallback) const
    {
        const QString key = StoredName(keys_, QString::fromLatin1(name));
        if (key.isEmpty())
            return fallback;
        const QVariant value = store_.value(key);
        return value.typeId() == QMetaType::QString ? value.toString().toStdString() : std::string(fallback);
    }

private:
    QSettings& store_;
    const QStringList keys_;
};

class Writer {
public:
    explicit Writer(QSettings& store) : store_(store), keys_(store.childKeys()) {}

    void operator()(const char* name, const QVariant& value)
    {
        const QString canonical = QString::fromLatin1(name);
        // Other spellings go first. If "skill" stayed beside "Skill", a store that tells case
        // apart would hold two values for one setting.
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

std::unique_ptr<QSettings> OpenUserSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orlenda"),
                                       QStringLiteral("Quintora"));
}

bool LoadSettings(QSettings& store, GameState& state, Settings& settings)
{
    // A format error still leaves whatever could be parsed, so only an unreadable store stops here.
    if (store.status() == QSettings::AccessError)
        return false;
    const Reader read(store);
    settings.SkillLevel = read.integer("Skill", DefaultSkillLevel);
    state.BoardSize = read.integer("Size", DefaultBoardSize);
    settings.SkinIndex = read.integer("Skin", DefaultSkinIndex);
    settings.LangFile = read.text("Lang", DefaultLangFile);
    settings.FrameStyle = read.integer("Form", DefaultFrameStyle);
    settings.MusicOn = read.integer("Music", DefaultSwitch);
    settings.SoundOn = read.integer("Sound", DefaultSwitch);
    // StatsNames needs a name for each element of Stats, because both loops index it up to
    // Stats.size().
    for (std::size_t i = 0; i < state.Stats.size(); ++i)
        state.Stats[i] = read.integer(StatsNames[i], 0);
    return true;
}

bool SaveSettings(QSettings& store, const GameState& state, const Settings& settings)
{
    if (store.status() == QSettings::AccessError || !store.isWritable())
        return false;
    Writer put(store);
    put("Skill", settings.SkillLevel);
    put("Size", state.BoardSize);
    put("Skin", settings.SkinIndex);
    put("Form", settings.FrameStyle);
    put("Music", settings.MusicOn);
    put("Sound", settings.SoundOn);
    put("Lang", QString::fromStdString(settings.LangFile));
    for (std::size_t i = 0; i < state.Stats.size(); ++i)
        put(StatsNames[i], state.Stats[i]);
    // setValue may only change memory. sync writes it out now, so the status tested next covers
    // the actual write.
    store.sync();
    return store.status() != QSettings::AccessError;
}

} // namespace quintora
