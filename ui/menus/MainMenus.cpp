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
#include "ui/menus/KeyBindings.h"
#include "ui/play/GameCommands.h"

namespace quintora {

namespace {

// Each item keeps its key's text in this property, so setCaption can put it back whenever the
// caption changes language.
constexpr const char* KeyLabelProperty = "keyLabel";

// The item starts without a caption, which applyTexts gives it later. The key is stored as text
// only and not set as the item's shortcut. Items made without a key store an empty text.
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
    // The entry in the parent menu is a QAction of its own, apart from the QMenu, so it needs the
    // name as well.
    submenu->menuAction()->setObjectName(QLatin1String(name));
    return submenu;
}

// Qt shows what follows a tab in the menu's shortcut column: caption "Help" with key text "F1"
// becomes "Help", a tab, "F1". The text is built anew each time, so repeated calls do not pile up
// keys.
void setCaption(QAction* item, const QString& caption)
{
    const QString key = item->property(KeyLabelProperty).toString();
    item->setText(key.isEmpty() ? caption : caption + QLatin1Char('\t') + key);
}

// A QActionGroup is exclusive by default: checking one item unchecks the others, and a click on
// the checked item leaves it checked. The array must be filled before the call, as every pointer
// in it is used.
template <std::size_t N> void makeRadioGroup(QObject* parent, const std::array<QAction*, N>& items)
{
    auto* group = new QActionGroup(parent);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
}

} // namespace

// The three menus must exist before the loop connects them. A top-level QMenu also emits triggered
// for items of its submenus, so three connections cover skins, sizes and languages too.
MainMenus::MainMenus(GameCommands& commands, QWidget& window) : QObject(&window), window_(window), commands_(commands)
{
    createGameMenu();
    createOptionsMenu();
    createHelpMenu();
    // The commands of the game end a review themselves; this ends it for the window's own
    // (help, statistics, about) and for every other item alike.
    for (QMenu* menu : {gameMenu_, optionsMenu_, helpMenu_})
        connect(menu, &QMenu::triggered, &commands_, [this](QAction* item) {
            // Without this test, the click that chooses the review would also call for its end.
            if (item != reviewAction_)
                commands_.endReview();
        });
}

// The command is captured by value because callers pass temporaries. Clicks and key presses both
// end in run(), so they cannot differ in what they do.
QAction* MainMenus::addCommandItem(QMenu* menu, const char* name, BoundCommand command)
{
    QAction* item = addItem(menu, name, keyForCommand(command));
    connect(item, &QAction::triggered, this, [this, command] { run(command); });
    return item;
}

// The order of the calls is the order on screen.
void MainMenus::createGameMenu()
{
    gameMenu_ = new QMenu(&window_);
    gameMenu_->setObjectName(QStringLiteral("gameMenu"));
    newGameAction_ = addCommandItem(gameMenu_, "newGameAction", {MenuCommand::NewGame});
    gameMenu_->addSeparator();
    saveAction_ = addCommandItem(gameMenu_, "saveAction", {MenuCommand::SaveGame});
    loadAction_ = addCommandItem(gameMenu_, "loadAction", {MenuCommand::LoadGame});
    saveRecordAction_ = addCommandItem(gameMenu_, "saveRecordAction", {MenuCommand::SaveRecord});
    gameMenu_->addSeparator();
    undoAction_ = addCommandItem(gameMenu_, "undoAction", {MenuCommand::Undo});
    redoAction_ = addCommandItem(gameMenu_, "redoAction", {MenuCommand::Redo});
    gameMenu_->addSeparator();
    hintAction_ = addCommandItem(gameMenu_, "hintAction", {MenuCommand::Hint});
    reviewAction_ = addCommandItem(gameMenu_, "reviewAction", {MenuCommand::Review});
    gameMenu_->addSeparator();
    statisticsAction_ = addCommandItem(gameMenu_, "statisticsAction", {MenuCommand::Statistics});
    gameMenu_->addSeparator();
    exitAction_ = addCommandItem(gameMenu_, "exitAction", {MenuCommand::Exit});
}

// The positions given to items in the frame, skin and skill arrays are a contract: applyTexts and
// update address the items by index.
void MainMenus::createOptionsMenu()
{
    optionsMenu_ = new QMenu(&window_);
    optionsMenu_->setObjectName(QStringLiteral("optionsMenu"));
    languageMenu_ = addSubmenu(optionsMenu_, "languageMenu");
    optionsMenu_->addSeparator();

    frameMenu_ = addSubmenu(optionsMenu_, "frameMenu");
    // Same order as the frame captions in applyTexts and the list of styles in update; change all
    // three together.
    const std::array<std::pair<const char*, FrameStyle>, 3> frames{{{"classicFrameAction", FrameStyle::Classic},
                                                                    {"squareFrameAction", FrameStyle::Square},
                                                                    {"roundFrameAction", FrameStyle::Round}}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frameActions_[i] = addItem(frameMenu_, frames[i].first);
        const FrameStyle style = frames[i].second;
        // run() has no command for frames, so these items call the game commands directly and show
        // no key.
        connect(frameActions_[i], &QAction::triggered, &commands_, [this, style] { commands_.chooseFrame(style); });
    }
    makeRadioGroup(this, frameActions_);
    optionsMenu_->addSeparator();

    sizeMenu_ = addSubmenu(optionsMenu_, "sizeMenu");
    const char* groupNames[] = {"sizes5", "sizes10", "sizes20", "sizes30"};
    // Each title is the smallest size in its submenu. Numbers need no translation, so they are set
    // here once and applyTexts leaves them alone.
    const char* groupTitles[] = {"5", "10", "20", "30"};
    for (std::size_t g = 0; g < sizeGroups_.size(); ++g) {
        sizeGroups_[g] = addSubmenu(sizeMenu_, groupNames[g]);
        sizeGroups_[g]->menuAction()->setText(QLatin1String(groupTitles[g]));
    }

    skinMenu_ = addSubmenu(optionsMenu_, "skinMenu");
    // One round more than there are skins: i = 0 gives tag 1 and "skinAction1", and the last round
    // gives CyclicSkinTag and "cyclicSkinAction". skinActions_ must have SkinCount + 1 places.
    for (int i = 0; i < SkinCount + 1; ++i) {
        const int32_t tag = i < SkinCount ? i + 1 : CyclicSkinTag;
        const QByteArray name = i < SkinCount ? "skinAction" + QByteArray::number(tag) : QByteArray("cyclicSkinAction");
        QAction* item = addCommandItem(skinMenu_, name.constData(), {MenuCommand::Skin, tag});
        // Numbered skins get their whole text here, since applyTexts has a caption only for the
        // last item.
        if (i < SkinCount)
            item->setText(QString::number(tag) + QLatin1Char('\t') + item->property(KeyLabelProperty).toString());
        skinActions_[static_cast<std::size_t>(i)] = item;
    }
    makeRadioGroup(this, skinActions_);
    optionsMenu_->addSeparator();

    skillMenu_ = addSubmenu(optionsMenu_, "skillMenu");
    const char* skillNames[] = {"beginnerAction", "intermediateAction", "expertAction", "masterAction"};
    for (std::size_t i = 0; i < skillActions_.size(); ++i) {
        // Skill levels count from 1 and array places from 0, so place 2, the expert item, sends
        // level 3. update() takes the 1 off again.
        const auto level = static_cast<int32_t>(i) + 1;
        skillActions_[i] = addCommandItem(skillMenu_, skillNames[i], {MenuCommand::Skill, level});
    }
    makeRadioGroup(this, skillActions_);
    optionsMenu_->addSeparator();

    musicAction_ = addCommandItem(optionsMenu_, "musicAction", {MenuCommand::Music});
    soundAction_ = addCommandItem(optionsMenu_, "soundAction", {MenuCommand::Sound});
    // These two are in no group, so each is switched on and off by itself.
    musicAction_->setCheckable(true);
    soundAction_->setCheckable(true);
}

void MainMenus::createHelpMenu()
{
    helpMenu_ = new QMenu(&window_);
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    // The commands of this menu concern the window, so run() passes them on as signals.
    helpAction_ = addCommandItem(helpMenu_, "helpAction", {MenuCommand::Help});
    helpMenu_->addSeparator();
    webSiteAction_ = addCommandItem(helpMenu_, "webSiteAction", {MenuCommand::WebSite});
    helpMenu_->addSeparator();
    aboutAction_ = addCommandItem(helpMenu_, "aboutAction", {MenuCommand::About});
}

// Meant to be called once: a second call would add every item again, with a second group.
void MainMenus::buildSizeItems(int32_t storedSize)
{
    struct Group {
        int start;
        int count;
    };
    // The sizes run 5 to 9, 10 to 19, 20 to 29 and 30 to 35, which makes 31. The groups must match
    // the submenus built in createOptionsMenu in number and order.
    constexpr Group groups[] = {{5, 5}, {10, 10}, {20, 10}, {30, 6}};
    // One exclusive group across the four submenus keeps a single check mark.
    auto* sizeGroup = new QActionGroup(this);
    for (std::size_t g = 0; g < std::size(groups); ++g)
        for (int n = groups[g].start; n < groups[g].start + groups[g].count; ++n) {
            // One arg() fills both places: 15 gives "15x15".
            QAction* item = sizeGroups_[g]->addAction(QStringLiteral("%1x%1").arg(n));
            item->setObjectName(QStringLiteral("size%1").arg(n));
            item->setCheckable(true);
            sizeGroup->addAction(item);
            // A stored size outside the menu leaves every item unchecked until the size changes.
            item->setChecked(n == storedSize);
            connect(item, &QAction::triggered, &commands_, [this, n] { commands_.chooseSize(n); });
        }
    // The items are children of the four submenus, and findChild searches those too, by the names
    // given above. A size without an item finds nothing and changes no mark. setChecked does not
    // emit triggered, so chooseSize is not called again from here.
    connect(&commands_, &GameCommands::sizeChanged, this, [this](int32_t size) {
        if (auto* item = sizeMenu_->findChild<QAction*>(QStringLiteral("size%1").arg(size)))
            item->setChecked(true);
    });
}

// Can be called again for each new language. It needs all the menus built, since it uses their
// items without a null check.
void MainMenus::applyTexts(const std::function<QString(const char* key)>& text)
{
    const std::pair<const char*, QAction*> captions[] = {
        {TextKey::NewGame, newGameAction_},
        {TextKey::Exit, exitAction_},
        {TextKey::Language, languageMenu_->menuAction()},
        {TextKey::Skin, skinMenu_->menuAction()},
        {TextKey::Difficulty, skillMenu_->menuAction()},
        {TextKey::Help, helpAction_},
        {TextKey::About, aboutAction_},
        {TextKey::Beginner, skillActions_[0]},
        {TextKey::Amateur, skillActions_[1]},
        {TextKey::Expert, skillActions_[2]},
        {TextKey::Master, skillActions_[3]},
        {TextKey::ChangingSkins, skinActions_[SkinCount]},
        {TextKey::BoardSize, sizeMenu_->menuAction()},
        {TextKey::WebSite, webSiteAction_},
        {TextKey::WindowFrame, frameMenu_->menuAction()},
        {TextKey::Music, musicAction_},
        {TextKey::StandardWindow, frameActions_[0]},
        {TextKey::RoundedRectangle, frameActions_[1]},
        {TextKey::RoundWindow, frameActions_[2]},
        {TextKey::Sound, soundAction_},
        {TextKey::Hint, hintAction_},
        {TextKey::Undo, undoAction_},
        {TextKey::Redo, redoAction_},
        {TextKey::SaveGame, saveAction_},
        {TextKey::LoadGame, loadAction_},
        {TextKey::Statistics, statisticsAction_},
        {TextKey::Review, reviewAction_},
        {TextKey::SaveRecord, saveRecordAction_},
    };
    for (const auto& [key, item] : captions)
        setCaption(item, text(key));
    // Screen readers name a menu by its window title as it opens.
    const std::pair<const char*, QMenu*> titles[] = {
        {TextKey::GameMenu, gameMenu_},     {TextKey::OptionsMenu, optionsMenu_}, {TextKey::HelpMenu, helpMenu_},
        {TextKey::Language, languageMenu_}, {TextKey::WindowFrame, frameMenu_},   {TextKey::BoardSize, sizeMenu_},
        {TextKey::Skin, skinMenu_},         {TextKey::Difficulty, skillMenu_},
    };
    // In a menu caption "&" marks the access key, but a window title would keep it as a character:
    // "&Game" becomes "Game".
    for (const auto& [key, menu] : titles)
        menu->setWindowTitle(text(key).remove(QLatin1Char('&')));
}

// Reads the state and sets the items to match; it changes nothing in the game. setChecked emits no
// triggered signal, so no command runs from here.
void MainMenus::update(const AppContext& app)
{
    const GameState& state = app.state;
    const Settings& settings = app.settings;
    undoAction_->setEnabled(state.history.top > 0);
    redoAction_->setEnabled(state.history.redoCount > 0);
    hintAction_->setEnabled(!state.isOver() && !commands_.isThinking());
    // Saving goes by the move number, while review and record below go by the move history.
    saveAction_->setEnabled(state.moveNumber > 0 && !commands_.isChoosingReply());
    // Both need the moves since the last new game or load; a loaded snapshot has none.
    const bool movesPlayed = state.history.top > 0 && !commands_.isChoosingReply();
    reviewAction_->setEnabled(movesPlayed);
    saveRecordAction_->setEnabled(movesPlayed);

    // The check keeps the index inside the array; a level out of range leaves the marks as they
    // were.
    if (settings.skillLevel >= MinSkillLevel && settings.skillLevel <= MaxSkillLevel)
        skillActions_[static_cast<std::size_t>(settings.skillLevel - 1)]->setChecked(true);
    const int32_t skin = settings.skinIndex;
    // Skin 3 checks place 2. Any number above SkinCount checks the last item, the changing skin,
    // and a number below 1 leaves the marks alone.
    if (skin >= 1)
        skinActions_[static_cast<std::size_t>(skin <= SkinCount ? skin - 1 : SkinCount)]->setChecked(true);
    const std::array<FrameStyle, 3> frames{FrameStyle::Classic, FrameStyle::Square, FrameStyle::Round};
    // Checking the matching item is enough, as its group unchecks the others.
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (settings.frameStyle == frames[i])
            frameActions_[i]->setChecked(true);
    // Only the value 1 counts as on.
    musicAction_->setChecked(settings.musicOn == 1);
    soundAction_->setChecked(settings.soundOn == 1);
}

void MainMenus::runShortcut(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // A modifier sends a key press of its own. If it counted, pressing Ctrl on the way to
    // Ctrl+Right would end the review before the arrow arrived.
    const bool modifierAlone = key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt
                               || key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L
                               || key == Qt::Key_Super_R;
    if (commands_.isReviewing() && !modifierAlone) {
        // Exactly Ctrl with an arrow steps through the mistakes and keeps the review open; with
        // Alt or Shift added it ends the review like other keys.
        if (ctrl && !alt && !shift && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            key == Qt::Key_Right ? commands_.nextMistake() : commands_.previousMistake();
            return;
        }
        // Any other key ends the review first; Esc does nothing else.
        commands_.endReview();
        if (key == Qt::Key_Escape && !ctrl && !alt && !shift)
            return;
    }
    // A command key pressed during a review ends it above and still runs its command here. Keys
    // without a command do nothing.
    if (const auto command = commandForKey(key, modifiers))
        run(*command);
}

// Game commands go to commands_, and those of the window leave as signals. Only Skill and Skin use
// the argument. With no default case, compilers can warn when a new command is not handled.
void MainMenus::run(BoundCommand bound)
{
    switch (bound.command) {
    case MenuCommand::NewGame: commands_.newGame(); break;
    case MenuCommand::SaveGame: commands_.saveGame(); break;
    case MenuCommand::LoadGame: commands_.loadGame(); break;
    case MenuCommand::SaveRecord: commands_.saveRecord(); break;
    case MenuCommand::Undo: commands_.undo(); break;
    case MenuCommand::Redo: commands_.redo(); break;
    case MenuCommand::Hint: commands_.hint(); break;
    case MenuCommand::Review: commands_.review(); break;
    case MenuCommand::Statistics: emit statisticsRequested(); break;
    case MenuCommand::Exit: emit closeRequested(); break;
    case MenuCommand::Skill: commands_.setSkill(bound.argument); break;
    case MenuCommand::Skin: commands_.chooseSkin(bound.argument); break;
    case MenuCommand::Music: commands_.toggleMusic(); break;
    case MenuCommand::Sound: commands_.toggleSound(); break;
    case MenuCommand::Help: emit helpRequested(); break;
    case MenuCommand::WebSite: emit webSiteRequested(); break;
    case MenuCommand::About: emit aboutRequested(); break;
    // This command and the next have no menu item, so only a key reaches them.
    case MenuCommand::Minimise: emit minimiseRequested(); break;
    case MenuCommand::MoveNumber: emit moveNumberAsked(); break;
    }
}

} // namespace quintora
