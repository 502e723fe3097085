// The three popup menus, the keys and the timer that keeps the items' state current.
#include "ui/TForm1.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "app/AppContext.h"
#include "app/AppPaths.h"
#include "ui/TAForm.h"
#include "ui/TStatForm.h"
#include "ui/Artwork.h"

namespace quintora {

namespace {

// Menu items show their key but do not act on it: keys reach the commands only through
// the window's key handler, so each press runs its command exactly once.
constexpr const char* KeyLabelProperty = "keyLabel";

// The item starts without text. Its key is kept as a property rather than a shortcut, and
// SetCaption adds it to the caption later.
QAction* AddItem(QMenu* menu, const char* name, const QKeySequence& key = {})
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    item->setProperty(KeyLabelProperty, key.toString(QKeySequence::NativeText));
    return item;
}

void AddSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

QMenu* AddSubmenu(QMenu* menu, const char* name)
{
    QMenu* submenu = menu->addMenu(QString());
    submenu->setObjectName(QLatin1String(name));
    // The entry shown in the parent menu is the submenu's menuAction, so it carries the name as
    // well; setLng puts the caption on that action.
    submenu->menuAction()->setObjectName(QLatin1String(name));
    return submenu;
}

void SetCaption(QAction* item, const QString& caption)
{
    const QString key = item->property(KeyLabelProperty).toString();
    // Qt menus show the text after a tab in the shortcut column, so a caption "New" with F2
    // becomes "New", tab, "F2".
    item->setText(key.isEmpty() ? caption : caption + QLatin1Char('\t') + key);
}

QActionGroup* RadioGroup(QObject* parent, std::initializer_list<QAction*> items)
{
    // A QActionGroup is exclusive by default: checking one item clears the others. The parent owns
    // the group, and the items stay owned by their menus.
    auto* group = new QActionGroup(parent);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
    return group;
}

} // namespace

// Builds the fixed part of the menus, mostly without captions, which setLng fills in. The language
// submenu stays empty until FindLngFiles and the size submenus until buildSizeItems, so this has
// to run before all three.
void TForm1::createMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ne = AddItem(PopupMenu1, "ne", QKeySequence(Qt::Key_F2));
    AddSeparator(PopupMenu1, "c1");
    save1 = AddItem(PopupMenu1, "save1", QKeySequence(Qt::CTRL | Qt::Key_S));
    load1 = AddItem(PopupMenu1, "load1", QKeySequence(Qt::CTRL | Qt::Key_L));
    AddSeparator(PopupMenu1, "N9");
    undo = AddItem(PopupMenu1, "undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = AddItem(PopupMenu1, "redo", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    AddSeparator(PopupMenu1, "N5");
    hint = AddItem(PopupMenu1, "hint", QKeySequence(Qt::Key_H));
    AddSeparator(PopupMenu1, "N6");
    statistic = AddItem(PopupMenu1, "statistic");
    AddSeparator(PopupMenu1, "N8");
    ex = AddItem(PopupMenu1, "ex", QKeySequence(Qt::ALT | Qt::Key_X));
    connect(ne, &QAction::triggered, this, &TForm1::Button1Click);
    connect(save1, &QAction::triggered, this, &TForm1::save1Click);
    connect(load1, &QAction::triggered, this, &TForm1::load1Click);
    connect(undo, &QAction::triggered, this, &TForm1::undoClick);
    connect(redo, &QAction::triggered, this, &TForm1::redoClick);
    connect(hint, &QAction::triggered, this, &TForm1::hintClick);
    connect(statistic, &QAction::triggered, this, &TForm1::statisticClick);
    connect(ex, &QAction::triggered, this, &TForm1::exClick);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    la = AddSubmenu(PopupMenu2, "la");
    languageGroup_ = new QActionGroup(this);
    AddSeparator(PopupMenu2, "N1");
    vv = AddSubmenu(PopupMenu2, "vv");
    kl1 = AddItem(vv, "kl1");
    kv1 = AddItem(vv, "kv1");
    kr1 = AddItem(vv, "kr1");
    // The frame style travels as the item's data, and one handler receives whichever item was
    // chosen.
    kl1->setData(FrameClassic);
    kv1->setData(FrameSquare);
    kr1->setData(FrameRound);
    RadioGroup(this, {kl1, kv1, kr1});
    for (QAction* item : {kl1, kv1, kr1})
        connect(item, &QAction::triggered, this, [this, item] { kr1Click(item); });
    AddSeparator(PopupMenu2, "N3");
    si = AddSubmenu(PopupMenu2, "si");
    const char* groupNames[] = {"s1", "s2", "s3", "s4"};
    const char* groupTitles[] = {"5", "10", "20", "30"};
    for (int g = 0; g < 4; ++g) {
        sizeGroups_[g] = AddSubmenu(si, groupNames[g]);
        sizeGroups_[g]->menuAction()->setText(QLatin1String(groupTitles[g]));
    }
    sk = AddSubmenu(PopupMenu2, "sk");
    const char* skinNames[] = {"N12", "N22", "N32", "N42", "N52", "N62", "N72", "N82", "Cy"};
    for (int i = 0; i < 9; ++i) {
        // The digit key codes are consecutive, so i = 2 gives Ctrl+3. FormKeyDown relies on the
        // same order when it turns a digit into an index of skinItems_.
        QAction* item = AddItem(sk, skinNames[i], QKeySequence(Qt::CTRL | (Qt::Key_1 + i)));
        item->setData(i + 1);
        // The first eight items are labelled with their number and need no translation; the ninth
        // gets its caption from "s14" in setLng.
        if (i < 8)
            item->setText(QString::number(i + 1) + QLatin1Char('\t') + item->property(KeyLabelProperty).toString());
        connect(item, &QAction::triggered, this, [this, item] { changeskin(item); });
        skinItems_[i] = item;
    }
    RadioGroup(this, {skinItems_[0], skinItems_[1], skinItems_[2], skinItems_[3], skinItems_[4],
                      skinItems_[5], skinItems_[6], skinItems_[7], skinItems_[8]});
    AddSeparator(PopupMenu2, "N2");
    in2 = AddSubmenu(PopupMenu2, "in2");
    ba = AddItem(in2, "ba", QKeySequence(Qt::CTRL | Qt::Key_F1));
    me = AddItem(in2, "me", QKeySequence(Qt::CTRL | Qt::Key_F2));
    ha = AddItem(in2, "ha", QKeySequence(Qt::CTRL | Qt::Key_F3));
    RadioGroup(this, {ba, me, ha});
    connect(ba, &QAction::triggered, this, &TForm1::baClick);
    connect(me, &QAction::triggered, this, &TForm1::meClick);
    connect(ha, &QAction::triggered, this, &TForm1::haClick);
    AddSeparator(PopupMenu2, "N4");
    mu = AddItem(PopupMenu2, "mu", QKeySequence(Qt::ALT | Qt::Key_M));
    so = AddItem(PopupMenu2, "so", QKeySequence(Qt::ALT | Qt::Key_S));
    mu->setCheckable(true);
    so->setCheckable(true);
    connect(mu, &QAction::triggered, this, &TForm1::muClick);
    connect(so, &QAction::triggered, this, &TForm1::soClick);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    he = AddItem(PopupMenu3, "he", QKeySequence(Qt::Key_F1));
    AddSeparator(PopupMenu3, "b");
    we = AddItem(PopupMenu3, "we");
    AddSeparator(PopupMenu3, "N7");
    ab = AddItem(PopupMenu3, "ab");
    connect(he, &QAction::triggered, this, &TForm1::heClick);
    connect(we, &QAction::triggered, this, &TForm1::weClick);
    connect(ab, &QAction::triggered, this, &TForm1::abClick);
}

// Fills the four size submenus created by createMenus and marks the item of the current BoardSize.
// FormShow calls it once; a second call would add every size again.
void TForm1::buildSizeItems()
{
    struct Group { int start; int count; };
    constexpr Group groups[] = {{5, 5}, {10, 10}, {20, 10}, {30, 6}};
    // One exclusive group across the four submenus keeps a single check mark.
    auto* sizes = new QActionGroup(this);
    for (int g = 0; g < 4; ++g)
        for (int i = 1; i <= groups[g].count; ++i) {
            // The groups cover 5 to 9, 10 to 19, 20 to 29 and 30 to 35. In the last one, start 30
            // and i = 6 give 35.
            const int n = groups[g].start + i - 1;
            QAction* item = sizeGroups_[g]->addAction(QStringLiteral("%1x%1").arg(n));
            // syncChoiceMarks looks the item up by this name, so the two patterns must stay equal.
            item->setObjectName(QStringLiteral("size%1").arg(n));
            // The size is stored negated, and SizeItemClick negates it back: 15 is kept as -15.
            // Change both places together.
            item->setData(-n);
            item->setCheckable(true);
            sizes->addAction(item);
            if (n == app_.state.BoardSize) {
                item->setChecked(true);
                CurrentSizeItem = item;
            }
            connect(item, &QAction::triggered, this, [this, item] { SizeItemClick(item); });
        }
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Repeats from a held key are dropped, so holding Ctrl+Z undoes one move, not a series.
    if (!event->isAutoRepeat())
        FormKeyDown(event->key(), event->modifiers());
}

// Maps a key press to its command, with the modifiers tested in a fixed order: plain H, then Ctrl,
// then Shift, then Alt, then no modifier. The enabled state of menu items is not consulted, so a
// command that can be impossible has to check that itself. A new key needs a case here as well as
// the label given to AddItem.
void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift.testFlag(Qt::ControlModifier);
    const bool alt = shift.testFlag(Qt::AltModifier);
    const bool shiftHeld = shift.testFlag(Qt::ShiftModifier);
    if (key == Qt::Key_H && !ctrl && !alt && !shiftHeld) {
        hintClick();
        return;
    }
    // Ctrl takes precedence over Alt, so Ctrl+Alt+S saves the game and doesn't switch the sound.
    // Shift matters only for Z, where it selects redo.
    if (ctrl) {
        switch (key) {
        case Qt::Key_F1: baClick(); break;
        case Qt::Key_F2: meClick(); break;
        case Qt::Key_F3: haClick(); break;
        case Qt::Key_Z: shiftHeld ? redoClick() : undoClick(); break;
        case Qt::Key_S: save1Click(); break;
        case Qt::Key_L: load1Click(); break;
        default:
            if (key >= Qt::Key_1 && key <= Qt::Key_9)
                changeskin(skinItems_[key - Qt::Key_1]);
            break;
        }
        return;
    }
    // Shift without Ctrl runs nothing, even together with Alt.
    if (shiftHeld)
        return;
    if (alt) {
        switch (key) {
        case Qt::Key_X: exClick(); break;
        case Qt::Key_S: soClick(); break;
        case Qt::Key_M: muClick(); break;
        default: break;
        }
        return;
    }
    switch (key) {
    case Qt::Key_F2: Button1Click(); break;
    case Qt::Key_F1: heClick(); break;
    case Qt::Key_Escape: micClick(); break;
    default: break;
    }
}

// Polls the game state instead of being told of changes, so an item can lag behind the game until
// the next tick.
void TForm1::Timer1Timer()
{
    const GameState& s = app_.state;
    undo->setEnabled(s.HistoryTop > 0);
    redo->setEnabled(s.RedoCount > 0);
    hint->setEnabled(s.GameResult == ResultInPlay);
    save1->setEnabled(s.MoveNumber > 0);
    mytile();
}

void TForm1::SizeItemClick(QAction* sender)
{
    if (CurrentSizeItem != nullptr)
        CurrentSizeItem->setChecked(false);
    sender->setChecked(true);
    CurrentSizeItem = sender;
    // Undoes the negation from buildSizeItems. The new size has to be set before the calls below,
    // which rebuild the window and then start a game.
    app_.state.BoardSize = -sender->data().toInt();
    DrawNewField();
    NewForm();
    makefon();
    Button1Click();
}

// Applies a skill level and starts a new game with it, so the game in progress is not continued.
// FormShow also uses it to apply the stored level at startup. The level must be 1 to 3 and match
// the item passed.
void TForm1::setSkill(int32_t level, QAction* item)
{
    const Artwork& art = Artwork::instance();
    app_.settings.SkillLevel = level;
    BackBitmap = level == 1 ? art.Ti1 : level == 2 ? art.Ti2 : art.Ti3;
    mytile();
    // Needed for key presses and startup, where no menu click has set the mark.
    item->setChecked(true);
    DrawNewField();
    Button1Click();
    makefon();
}

void TForm1::baClick()
{
    setSkill(1, ba);
}

void TForm1::meClick()
{
    setSkill(2, me);
}

void TForm1::haClick()
{
    setSkill(3, ha);
}

// ---- Languages ----

namespace {

// Changes only a to z, whatever the locale; other bytes, such as those of UTF-8 letters, stay as
// they are.
std::string AsciiUpper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

// Loads the file named in LangFile and puts its texts on the menus and dialogs. On failure it
// stores the message in languageError_, returns false and leaves the captions alone; Qwe shows the
// message, while FormShow ignores the result.
bool TForm1::setLng()
{
    RemoveAmpersands(app_.settings.LangFile);
    const QString path = ResolveDataPath(app_.appDir, QString::fromStdString(app_.settings.LangFile));
    std::string error;
    if (!app_.texts.loadFromFile(QFileInfo(path).filesystemFilePath(), &error)) {
        languageError_ = QStringLiteral("Can't load language file %1\n\n%2").arg(path, QString::fromStdString(error));
        return false;
    }
    setWindowTitle(QStringLiteral("Quintora"));
    // Pairs each text key with the action that shows it; submenus are reached through their
    // menuAction. A new translated item needs an entry here, or it keeps an empty caption.
    const std::pair<const char*, QAction*> captions[] = {
        {"s2", ne}, {"s3", ex}, {"s5", la->menuAction()}, {"s6", sk->menuAction()},
        {"s7", in2->menuAction()}, {"s9", he}, {"s10", ab}, {"s11", ba}, {"s12", me},
        {"s13", ha}, {"s14", skinItems_[8]}, {"s15", si->menuAction()}, {"s16", we},
        {"s17", vv->menuAction()}, {"s18", mu}, {"s19", kl1}, {"s20", kv1}, {"s21", kr1},
        {"s22", so}, {"s29", hint}, {"s27", undo}, {"s28", redo}, {"s36", save1},
        {"s37", load1}, {"s30", statistic},
    };
    for (const auto& [key, item] : captions)
        SetCaption(item, text(key));
    // In a menu "&" marks the access key, but a window title would show it literally, so it is
    // removed.
    StatForm->setCaptionText(text("s30").remove(QLatin1Char('&')));
    AForm->setCaptionText(text("s10").remove(QLatin1Char('&')));
    mytile();
    return true;
}

// Adds one item for each language name found, then selects the one matching LangFile. If none
// matches, no item is marked here, and the setLng call that follows in FormShow still tries the
// stored file.
void TForm1::FindLngFiles()
{
    for (const QString& name : FindLanguageNames(app_.appDir).names) {
        QAction* item = la->addAction(name);
        item->setCheckable(true);
        item->setData(name);
        item->setObjectName(name);
        languageGroup_->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { Qwe(item); });
        LangItems.append(item);
    }
    const std::string current = AsciiUpper(app_.settings.LangFile);
    for (QAction* item : LangItems) {
        const std::string path = "Languages\\" + item->data().toString().toStdString() + ".lng";
        // Letter case is ignored because Qwe writes "languages\" in lower case while the path here
        // begins with "Languages\".
        if (AsciiUpper(path) == current) {
            Qwe(item);
            return;
        }
    }
}

// Switches to the language of the item, or returns to the former one if its file can't be loaded.
// currentLanguageItem_ changes only after success, so it names the last language that loaded.
bool TForm1::Qwe(QAction* sender)
{
    // Copied before LangFile is overwritten, because setLng reads the file name from the settings
    // and the old one is needed if it fails.
    const std::string previousFile = app_.settings.LangFile;
    sender->setChecked(true);
    std::string file = "languages\\" + sender->data().toString().toStdString() + ".lng";
    RemoveAmpersands(file);
    app_.settings.LangFile = file;
    if (!setLng()) {
        // The language in use stays, and so does its check mark.
        app_.settings.LangFile = previousFile;
        // Checking the new item has already cleared the old mark in the exclusive group, so it
        // must be set again. With no earlier language, the new item is simply unchecked.
        if (currentLanguageItem_ != nullptr)
            currentLanguageItem_->setChecked(true);
        else
            sender->setChecked(false);
        reportError(languageError_);
        return false;
    }
    currentLanguageItem_ = sender;
    makefon();
    return true;
}

} // namespace quintora
