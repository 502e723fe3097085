// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Menu items show their key but do not act on it: keys reach the commands only through
// runShortcut, so each press runs its command exactly once, also on a disabled item.
#include "ui/menus/MainMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>

#include "files/AppContext.h"
#include "game/Skins.h"
#include "ui/board/GameAnnouncer.h"
#include "ui/play/GameCommands.h"
#include "ui/MainWindow.h"

namespace quintora {

namespace {

constexpr const char* KeyLabelProperty = "keyLabel";

QAction* addItem(QMenu* menu, const char* name, const QKeySequence& key = {})
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    item->setProperty(KeyLabelProperty, key.toString(QKeySequence::NativeText));
    return item;
}

QMenu* addSubmenu(QMenu* menu, const char* name)
{
    QMenu* submenu = menu->addMenu(QString());
    submenu->setObjectName(QLatin1String(name));
    submenu->menuAction()->setObjectName(QLatin1String(name));
    return submenu;
}

void setCaption(QAction* item, const QString& caption)
{
    const QString key = item->property(KeyLabelProperty).toString();
    item->setText(key.isEmpty() ? caption : caption + QLatin1Char('\t') + key);
}

template <std::size_t N>
void makeRadioGroup(QObject* parent, const std::array<QAction*, N>& items)
{
    auto* group = new QActionGroup(parent);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
}

} // namespace

MainMenus::MainMenus(MainWindow& window, GameCommands& commands) : QObject(&window), window_(window), commands_(commands)
{
    createGameMenu();
    createOptionsMenu();
    createHelpMenu();
    // The commands of the game end a review themselves; this ends it for the window's own
    // (help, statistics, about) and for every other item alike.
    for (QMenu* menu : {gameMenu_, optionsMenu_, helpMenu_})
        connect(menu, &QMenu::triggered, &commands_, [this](QAction* item) {
            if (item != reviewAction_)
                commands_.endReview();
        });
}

void MainMenus::createGameMenu()
{
    gameMenu_ = new QMenu(&window_);
    gameMenu_->setObjectName(QStringLiteral("gameMenu"));
    newGameAction_ = addItem(gameMenu_, "newGameAction", QKeySequence(Qt::Key_F2));
    gameMenu_->addSeparator();
    saveAction_ = addItem(gameMenu_, "saveAction", QKeySequence(Qt::CTRL | Qt::Key_S));
    loadAction_ = addItem(gameMenu_, "loadAction", QKeySequence(Qt::CTRL | Qt::Key_L));
    saveRecordAction_ = addItem(gameMenu_, "saveRecordAction", QKeySequence(Qt::CTRL | Qt::Key_E));
    gameMenu_->addSeparator();
    undoAction_ = addItem(gameMenu_, "undoAction", QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = addItem(gameMenu_, "redoAction", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    gameMenu_->addSeparator();
    hintAction_ = addItem(gameMenu_, "hintAction", QKeySequence(Qt::Key_H));
    reviewAction_ = addItem(gameMenu_, "reviewAction", QKeySequence(Qt::CTRL | Qt::Key_R));
    gameMenu_->addSeparator();
    statisticsAction_ = addItem(gameMenu_, "statisticsAction");
    gameMenu_->addSeparator();
    exitAction_ = addItem(gameMenu_, "exitAction", QKeySequence(Qt::ALT | Qt::Key_X));
    connect(newGameAction_, &QAction::triggered, &commands_, &GameCommands::newGame);
    connect(saveAction_, &QAction::triggered, &commands_, &GameCommands::saveGame);
    connect(loadAction_, &QAction::triggered, &commands_, &GameCommands::loadGame);
    connect(undoAction_, &QAction::triggered, &commands_, &GameCommands::undo);
    connect(redoAction_, &QAction::triggered, &commands_, &GameCommands::redo);
    connect(hintAction_, &QAction::triggered, &commands_, &GameCommands::hint);
    connect(saveRecordAction_, &QAction::triggered, &commands_, &GameCommands::saveRecord);
    connect(reviewAction_, &QAction::triggered, &commands_, &GameCommands::review);
    connect(statisticsAction_, &QAction::triggered, &window_, &MainWindow::showStatistics);
    connect(exitAction_, &QAction::triggered, &window_, &QWidget::close);
}

void MainMenus::createOptionsMenu()
{
    optionsMenu_ = new QMenu(&window_);
    optionsMenu_->setObjectName(QStringLiteral("optionsMenu"));
    languageMenu_ = addSubmenu(optionsMenu_, "languageMenu");
    optionsMenu_->addSeparator();

    frameMenu_ = addSubmenu(optionsMenu_, "frameMenu");
    const std::array<std::pair<const char*, FrameStyle>, 3> frames{
        {{"classicFrameAction", FrameStyle::Classic}, {"squareFrameAction", FrameStyle::Square}, {"roundFrameAction", FrameStyle::Round}}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frameActions_[i] = addItem(frameMenu_, frames[i].first);
        const FrameStyle style = frames[i].second;
        connect(frameActions_[i], &QAction::triggered, &commands_, [this, style] { commands_.chooseFrame(style); });
    }
    makeRadioGroup(this, frameActions_);
    optionsMenu_->addSeparator();

    sizeMenu_ = addSubmenu(optionsMenu_, "sizeMenu");
    const char* groupNames[] = {"sizes5", "sizes10", "sizes20", "sizes30"};
    const char* groupTitles[] = {"5", "10", "20", "30"};
    for (std::size_t g = 0; g < sizeGroups_.size(); ++g) {
        sizeGroups_[g] = addSubmenu(sizeMenu_, groupNames[g]);
        sizeGroups_[g]->menuAction()->setText(QLatin1String(groupTitles[g]));
    }

    skinMenu_ = addSubmenu(optionsMenu_, "skinMenu");
    for (int i = 0; i < SkinCount + 1; ++i) {
        const int32_t tag = i < SkinCount ? i + 1 : CyclicSkinTag;
        const QByteArray name = i < SkinCount ? "skinAction" + QByteArray::number(tag) : QByteArray("cyclicSkinAction");
        QAction* item = addItem(skinMenu_, name.constData(), QKeySequence(Qt::CTRL | (Qt::Key_1 + i)));
        if (i < SkinCount)
            item->setText(QString::number(tag) + QLatin1Char('\t') + item->property(KeyLabelProperty).toString());
        connect(item, &QAction::triggered, &commands_, [this, tag] { commands_.chooseSkin(tag); });
        skinActions_[static_cast<std::size_t>(i)] = item;
    }
    makeRadioGroup(this, skinActions_);
    optionsMenu_->addSeparator();

    skillMenu_ = addSubmenu(optionsMenu_, "skillMenu");
    const char* skillNames[] = {"beginnerAction", "intermediateAction", "expertAction", "masterAction"};
    for (std::size_t i = 0; i < skillActions_.size(); ++i) {
        const auto level = static_cast<int32_t>(i) + 1;
        skillActions_[i] = addItem(skillMenu_, skillNames[i], QKeySequence(Qt::CTRL | (Qt::Key_F1 + static_cast<int>(i))));
        connect(skillActions_[i], &QAction::triggered, &commands_, [this, level] { commands_.setSkill(level); });
    }
    makeRadioGroup(this, skillActions_);
    optionsMenu_->addSeparator();

    musicAction_ = addItem(optionsMenu_, "musicAction", QKeySequence(Qt::ALT | Qt::Key_M));
    soundAction_ = addItem(optionsMenu_, "soundAction", QKeySequence(Qt::ALT | Qt::Key_S));
    musicAction_->setCheckable(true);
    soundAction_->setCheckable(true);
    connect(musicAction_, &QAction::triggered, &commands_, &GameCommands::toggleMusic);
    connect(soundAction_, &QAction::triggered, &commands_, &GameCommands::toggleSound);
}

void MainMenus::createHelpMenu()
{
    helpMenu_ = new QMenu(&window_);
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    helpAction_ = addItem(helpMenu_, "helpAction", QKeySequence(Qt::Key_F1));
    helpMenu_->addSeparator();
    webSiteAction_ = addItem(helpMenu_, "webSiteAction");
    helpMenu_->addSeparator();
    aboutAction_ = addItem(helpMenu_, "aboutAction");
    connect(helpAction_, &QAction::triggered, &window_, &MainWindow::openHelp);
    connect(webSiteAction_, &QAction::triggered, &window_, &MainWindow::openWebSite);
    connect(aboutAction_, &QAction::triggered, &window_, &MainWindow::showAbout);
}

void MainMenus::buildSizeItems(int32_t storedSize)
{
    struct Group {
        int start;
        int count;
    };
    constexpr Group groups[] = {{5, 5}, {10, 10}, {20, 10}, {30, 6}};
    // One exclusive group across the four submenus keeps a single check mark.
    auto* sizeGroup = new QActionGroup(this);
    for (std::size_t g = 0; g < std::size(groups); ++g)
        for (int n = groups[g].start; n < groups[g].start + groups[g].count; ++n) {
            QAction* item = sizeGroups_[g]->addAction(QStringLiteral("%1x%1").arg(n));
            item->setObjectName(QStringLiteral("size%1").arg(n));
            item->setCheckable(true);
            sizeGroup->addAction(item);
            // A stored size outside the menu leaves every item unchecked until the size changes.
            item->setChecked(n == storedSize);
            connect(item, &QAction::triggered, &commands_, [this, n] { commands_.chooseSize(n); });
        }
    connect(&commands_, &GameCommands::sizeChanged, this, [this](int32_t size) {
        if (auto* item = window_.findChild<QAction*>(QStringLiteral("size%1").arg(size)))
            item->setChecked(true);
    });
}

void MainMenus::applyTexts(const std::function<QString(const char* key)>& text)
{
    const std::pair<const char*, QAction*> captions[] = {
        {TextKey::NewGame, newGameAction_}, {TextKey::Exit, exitAction_}, {TextKey::Language, languageMenu_->menuAction()},
        {TextKey::Skin, skinMenu_->menuAction()}, {TextKey::Difficulty, skillMenu_->menuAction()}, {TextKey::Help, helpAction_},
        {TextKey::About, aboutAction_}, {TextKey::Beginner, skillActions_[0]}, {TextKey::Amateur, skillActions_[1]}, {TextKey::Expert, skillActions_[2]},
        {TextKey::Master, skillActions_[3]},
        {TextKey::ChangingSkins, skinActions_[SkinCount]}, {TextKey::BoardSize, sizeMenu_->menuAction()}, {TextKey::WebSite, webSiteAction_},
        {TextKey::WindowFrame, frameMenu_->menuAction()}, {TextKey::Music, musicAction_}, {TextKey::StandardWindow, frameActions_[0]},
        {TextKey::RoundedRectangle, frameActions_[1]}, {TextKey::RoundWindow, frameActions_[2]}, {TextKey::Sound, soundAction_}, {TextKey::Hint, hintAction_},
        {TextKey::Undo, undoAction_}, {TextKey::Redo, redoAction_}, {TextKey::SaveGame, saveAction_}, {TextKey::LoadGame, loadAction_},
        {TextKey::Statistics, statisticsAction_}, {TextKey::Review, reviewAction_}, {TextKey::SaveRecord, saveRecordAction_},
    };
    for (const auto& [key, item] : captions)
        setCaption(item, text(key));
    // Screen readers name a menu by its window title as it opens.
    const std::pair<const char*, QMenu*> titles[] = {
        {TextKey::GameMenu, gameMenu_}, {TextKey::OptionsMenu, optionsMenu_}, {TextKey::HelpMenu, helpMenu_}, {TextKey::Language, languageMenu_}, {TextKey::WindowFrame, frameMenu_},
        {TextKey::BoardSize, sizeMenu_}, {TextKey::Skin, skinMenu_}, {TextKey::Difficulty, skillMenu_},
    };
    for (const auto& [key, menu] : titles)
        menu->setWindowTitle(text(key).remove(QLatin1Char('&')));
}

void MainMenus::update(const AppContext& app)
{
    const GameState& state = app.state;
    const Settings& settings = app.settings;
    undoAction_->setEnabled(state.history.top > 0);
    redoAction_->setEnabled(state.history.redoCount > 0);
    hintAction_->setEnabled(!state.isOver() && !commands_.isThinking());
    saveAction_->setEnabled(state.moveNumber > 0 && !commands_.isChoosingReply());
    // Both need the moves since the last new game or load; a loaded snapshot has none.
    const bool movesPlayed = state.history.top > 0 && !commands_.isChoosingReply();
    reviewAction_->setEnabled(movesPlayed);
    saveRecordAction_->setEnabled(movesPlayed);

    if (settings.skillLevel >= MinSkillLevel && settings.skillLevel <= MaxSkillLevel)
        skillActions_[static_cast<std::size_t>(settings.skillLevel - 1)]->setChecked(true);
    const int32_t skin = settings.skinIndex;
    if (skin >= 1)
        skinActions_[static_cast<std::size_t>(skin <= SkinCount ? skin - 1 : SkinCount)]->setChecked(true);
    const std::array<FrameStyle, 3> frames{FrameStyle::Classic, FrameStyle::Square, FrameStyle::Round};
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (settings.frameStyle == frames[i])
            frameActions_[i]->setChecked(true);
    musicAction_->setChecked(settings.musicOn == 1);
    soundAction_->setChecked(settings.soundOn == 1);
}

void MainMenus::runShortcut(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool modifierAlone = key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt
                               || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L
                               || key == Qt::Key_Super_R;
    if (commands_.isReviewing() && !modifierAlone) {
        if (ctrl && !alt && !shift && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            key == Qt::Key_Right ? commands_.nextMistake() : commands_.previousMistake();
            return;
        }
        // Any other key ends the review first; Esc does nothing else.
        commands_.endReview();
        if (key == Qt::Key_Escape && !ctrl && !alt && !shift)
            return;
    }
    if (key == Qt::Key_H && !ctrl && !alt && !shift) {
        commands_.hint();
        return;
    }
    if (ctrl) {
        switch (key) {
        case Qt::Key_F1: commands_.setSkill(1); break;
        case Qt::Key_F2: commands_.setSkill(2); break;
        case Qt::Key_F3: commands_.setSkill(3); break;
        case Qt::Key_F4: commands_.setSkill(MasterSkillLevel); break;
        case Qt::Key_Z: shift ? commands_.redo() : commands_.undo(); break;
        case Qt::Key_S: commands_.saveGame(); break;
        case Qt::Key_L: commands_.loadGame(); break;
        case Qt::Key_E: commands_.saveRecord(); break;
        case Qt::Key_R: commands_.review(); break;
        default:
            if (key >= Qt::Key_1 && key <= Qt::Key_9) {
                const int index = key - Qt::Key_1;
                commands_.chooseSkin(index < SkinCount ? index + 1 : CyclicSkinTag);
            }
            break;
        }
        return;
    }
    if (shift)
        return;
    if (alt) {
        switch (key) {
        case Qt::Key_X: window_.close(); break;
        case Qt::Key_S: commands_.toggleSound(); break;
        case Qt::Key_M: commands_.toggleMusic(); break;
        default: break;
        }
        return;
    }
    switch (key) {
    case Qt::Key_F2: commands_.newGame(); break;
    case Qt::Key_F1: window_.openHelp(); break;
    case Qt::Key_Escape: window_.minimise(); break;
    case Qt::Key_M: window_.announcer().commandDone(GameAnnouncer::Command::MoveNumberAsked); break;
    default: break;
    }
}

} // namespace quintora
