// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing the settings store, matching names without regard to letter case.
#include "files/SettingsStore.h"

#include "game/Skins.h"

#include <QStringList>
#include <QVariant>

#include <limits>
#include <optional>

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
    default:
        return std::nullopt;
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
        state.stats[i] = read.integer(StatsNames[i], 0);
    return true;
}

bool saveSettings(QSettings& store, const GameState& state, const Settings& settings)
{
    if (store.status() == QSettings::AccessError || !store.isWritable())
        return false;
    Writer put(store);
    put("Skill", settings.skillLevel);
    put("Size", state.boardSize);
    put("Skin", settings.skinIndex);
    put("Form", static_cast<int32_t>(settings.frameStyle));
    put("Music", settings.musicOn);
    put("Sound", settings.soundOn);
    put("Lang", QString::fromStdString(settings.languageFile));
    for (std::size_t i = 0; i < state.stats.size(); ++i)
        put(StatsNames[i], state.stats[i]);
    store.sync();
    return store.status() != QSettings::AccessError;
}

} // namespace quintora
