// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/DataPaths.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace quintora::test {
namespace {

// A scratch folder tree; paths are given relative to its root, folders end with "/".
class PathTree : public ::testing::Test {
protected:
    void make(const QStringList& entries)
    {
        for (const QString& entry : entries) {
            const QString path = root_->filePath(entry);
            // The trailing slash decides between an empty folder and a file, so
            // "usr/bin/Languages" without it makes a file of that name.
            if (entry.endsWith('/')) {
                ASSERT_TRUE(QDir().mkpath(path)) << entry.toStdString();
            } else {
                // Makes the folders above the file, so an entry such as "app/music.mid" needs no
                // separate "app/".
                ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << entry.toStdString();
                file.write("s1=x\n");
            }
        }
    }
    // Only joins the path and does not need it to exist, so it also serves for expected results. A
    // trailing slash is kept.
    QString at(const QString& relative) const { return root_->filePath(relative); }

    // Held by pointer so that a test can swap in a new, empty tree; the old one is deleted from
    // disk with its object.
    std::unique_ptr<QTemporaryDir> root_ = std::make_unique<QTemporaryDir>();
};

TEST_F(PathTree, AppDirChoosesTheFolderHoldingTheData)
{
    // The order of the choice: a Languages folder beside the executable wins, whatever its letter
    // case. Without one, a program in a folder named bin or games uses share/quintora next to that
    // folder, if it exists, so usr/bin leads to usr/share/quintora/. Otherwise the executable's
    // own folder is used. The result ends with a slash though the input has none.
    struct Case {
        const char* name;
        QStringList tree;
        const char* executableDir;
        const char* expected;
    } const cases[] = {
        {"beside the executable", {"game/Languages/"}, "game", "game/"},
        {"folder in another case", {"game/LANGUAGES/"}, "game", "game/"},
        {"installed layout", {"usr/bin/", "usr/share/quintora/Languages/"}, "usr/bin", "usr/share/quintora/"},
        {"bin with its own data", {"usr/bin/Languages/", "usr/share/quintora/"}, "usr/bin", "usr/bin/"},
        {"bin without installed data", {"usr/bin/"}, "usr/bin", "usr/bin/"},
        {"installed as a game", {"usr/games/", "usr/share/quintora/Languages/"}, "usr/games", "usr/share/quintora/"},
        {"games with its own data", {"usr/games/Languages/", "usr/share/quintora/"}, "usr/games", "usr/games/"},
        {"only a folder named bin or games counts", {"usr/lib/", "usr/share/quintora/"}, "usr/lib", "usr/lib/"},
        {"a file is not the languages folder",
         {"usr/bin/Languages", "usr/share/quintora/"},
         "usr/bin",
         "usr/share/quintora/"},
    };
    for (const Case& c : cases) {
        // Folders left from the case before, such as usr/bin/Languages/, would change the choice
        // in the next one.
        root_ = std::make_unique<QTemporaryDir>();
        make(c.tree);
        EXPECT_EQ(dataDirFor(at(c.executableDir)), at(c.expected)) << c.name;
    }
}

TEST_F(PathTree, AppDirOfTheRunningProgramEndsWithSeparator)
{
    // The folder depends on where the test program lies, so only its ending can be checked.
    EXPECT_TRUE(dataDir().endsWith('/'));
}

TEST_F(PathTree, StoredPathsAreFoundInAnyLetterCase)
{
    // The spelling on disk is mixed on purpose. Each part of a stored path is matched without
    // regard to case and replaced by the name found, backslashes separate parts like slashes, and
    // a doubled one counts once.
    make({"app/Languages/English.lng", "app/Languages/DEUTSCH.LNG", "app/music.mid"});
    const QString dataDir = at("app/");
    struct Case {
        const char* stored;
        const char* expected;
    } const cases[] = {
        {"Languages\\English.lng", "app/Languages/English.lng"},
        {"languages\\English.lng", "app/Languages/English.lng"},
        {"LANGUAGES\\english.LNG", "app/Languages/English.lng"},
        {"languages\\Deutsch.lng", "app/Languages/DEUTSCH.LNG"},
        {"languages/Deutsch.lng", "app/Languages/DEUTSCH.LNG"},
        {"Languages\\\\English.lng", "app/Languages/English.lng"},
        {"MUSIC.MID", "app/music.mid"},
        // Not there: the path keeps the given spelling from the first missing part on.
        {"languages\\Klingon.lng", "app/Languages/Klingon.lng"},
        {"Sprachen\\Deutsch.lng", "app/Sprachen/Deutsch.lng"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveDataPath(dataDir, c.stored), at(c.expected)) << c.stored;
}

TEST_F(PathTree, ExactSpellingWinsOverOtherCases)
{
    make({"app/languages/English.lng", "app/Languages/English.lng", "app/Languages/english.lng"});
    // English.lng in the same folder matches too when case is ignored, but the exact name must
    // win.
    EXPECT_EQ(resolveDataPath(at("app/"), "Languages\\english.lng"), at("app/Languages/english.lng"));
    // Both folders hold an English.lng, so only the exact spelling of the folder decides.
    EXPECT_EQ(resolveDataPath(at("app/"), "languages\\English.lng"), at("app/languages/English.lng"));
}

TEST_F(PathTree, LanguageMenuListsLanguageFilesSorted)
{
    // Left out are ".lng", which has no name before the ending, other endings, a folder called
    // folder.lng and files in subfolders. A leading dot does not hide a file.
    make({"app/LANGUAGES/english.lng", "app/LANGUAGES/DEUTSCH.LNG", "app/LANGUAGES/Fran\u00e7ais.lng",
          "app/LANGUAGES/espa\u00d1ol.Lng", "app/LANGUAGES/.lng", "app/LANGUAGES/.hidden.lng",
          "app/LANGUAGES/readonly.lng", "app/LANGUAGES/notes.txt", "app/LANGUAGES/english.lng.bak",
          "app/LANGUAGES/folder.lng/", "app/LANGUAGES/Nested/Italiano.lng"});
    QFile::setPermissions(at("app/LANGUAGES/readonly.lng"), QFile::ReadOwner);

    const LanguageMenuNames found = findLanguageNames(at("app/"));
    // The first letter is raised and the rest lowered, DEUTSCH to Deutsch, but the capital letter
    // outside ASCII in the Spanish name stays as it is.
    const QStringList expected = {".hidden", "Deutsch", "English", "Espa\u00d1ol", "Fran\u00e7ais", "Readonly"};
    EXPECT_EQ(found.names, expected);
    EXPECT_EQ(found.omitted, 0);
}

TEST_F(PathTree, LanguageMenuSortsByByteCodesNotByLocale)
{
    // A collating sort would put "Ärger" first; byte order puts every non-ASCII name last.
    make({"app/Languages/Zulu.lng", "app/Languages/\u00c4rger.lng", "app/Languages/beta.lng"});
    // Beta comes before Zulu only because the names are sorted after their first letter is raised:
    // in byte order a small b would follow Z.
    const QStringList expected = {"Beta", "Zulu", "\u00c4rger"};
    EXPECT_EQ(findLanguageNames(at("app/")).names, expected);
}

TEST_F(PathTree, LanguageMenuWithoutFolderIsEmpty)
{
    // The folder name lacks its final s, so a near match must not be accepted.
    make({"app/Language/English.lng"});
    const LanguageMenuNames found = findLanguageNames(at("app/"));
    EXPECT_TRUE(found.names.isEmpty());
    EXPECT_EQ(found.omitted, 0);
}

TEST_F(PathTree, LanguageMenuKeepsTheFirstHundredInSortOrder)
{
    QStringList files;
    for (int i = 104; i >= 0; --i) // created in reverse, so the file system order is no help
        files << QStringLiteral("app/Languages/L%1.lng").arg(i, 3, 10, QLatin1Char('0'));
    make(files);

    const LanguageMenuNames found = findLanguageNames(at("app/"));
    // An ASSERT, since front() and back() must not be called on an empty list.
    ASSERT_EQ(found.names.size(), MaxLanguageItems);
    EXPECT_EQ(found.names.front(), "L000");
    EXPECT_EQ(found.names.back(), "L099");
    // 105 files less the 100 kept, L000 to L099.
    EXPECT_EQ(found.omitted, 5);
}

} // namespace
} // namespace quintora::test
