// The three popup menus, the keys and the timer that keeps the items' state current.
#include "ui/MainWindow.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "files/AppContext.h"
#include "files/DataPaths.h"
#include "ui/AboutDialog.h"
#include "ui/StatisticsDialog.h"
#include "ui/Artwork.h"

namespace quintora {

namespace {

// Menu items show their key but do not act on it: keys reach the commands only through
// the window's key handler, so each press runs its command exactly once.
constexpr const char* KeyLabelProperty = "keyLabel";

// Adds an item with no text yet; setLng supplies the caption later. The key is kept as a property
// in the platform's notation and not set as a shortcut, so Qt never triggers the item from it.
QAction* addItem(QMenu* menu, const char* name, const QKeySequence& key = {})
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    item->setProperty(KeyLabelProperty, key.toString(QKeySequence::NativeText));
    return item;
}

void addSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

QMenu* addSubmenu(QMenu* menu, const char* name)
{
    QMenu* submenu = menu->addMenu(QString());
    submenu->setObjectName(QLatin1String(name));
    // The menu and the action that opens it are separate objects. Both get the name, and the
    // visible title belongs to the action, which is why setLng captions menuAction().
    submenu->menuAction()->setObjectName(QLatin1String(name));
    return submenu;
}

void setCaption(QAction* item, const QString& caption)
{
    const QString key = item->property(KeyLabelProperty).toString();
    // Qt menus draw what follows a tab in the shortcut column, so ne shows its caption on the left
    // and F2 on the right. An item without a key, such as statistic, gets the caption alone.
    item->setText(key.isEmpty() ? caption : caption + QLatin1Char('\t') + key);
}

// A QActionGroup is exclusive by default, so checking one item clears the others. The parent owns
// the group, and callers may ignore the returned pointer.
QActionGroup* radioGroup(QObject* parent, std::initializer_list<QAction*> items)
{
    auto* group = new QActionGroup(parent);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
    return group;
}

} // namespace

// Builds the fixed part of the menus and must run before the first show, since FormShow and setLng
// use these pointers unchecked. The size and language submenus stay empty until buildSizeItems and
// FindLngFiles fill them.
void MainWindow::createMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ne = addItem(PopupMenu1, "ne", QKeySequence(Qt::Key_F2));
    addSeparator(PopupMenu1, "c1");
    save1 = addItem(PopupMenu1, "save1", QKeySequence(Qt::CTRL | Qt::Key_S));
    load1 = addItem(PopupMenu1, "load1", QKeySequence(Qt::CTRL | Qt::Key_L));
    addSeparator(PopupMenu1, "N9");
    undo = addItem(PopupMenu1, "undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = addItem(PopupMenu1, "redo", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    addSeparator(PopupMenu1, "N5");
    hint = addItem(PopupMenu1, "hint", QKeySequence(Qt::Key_H));
    addSeparator(PopupMenu1, "N6");
    statistic = addItem(PopupMenu1, "statistic");
    addSeparator(PopupMenu1, "N8");
    ex = addItem(PopupMenu1, "ex", QKeySequence(Qt::ALT | Qt::Key_X));
    connect(ne, &QAction::triggered, this, &MainWindow::newGame);
    connect(save1, &QAction::triggered, this, &MainWindow::save1Click);
    connect(load1, &QAction::triggered, this, &MainWindow::load1Click);
    connect(undo, &QAction::triggered, this, &MainWindow::undoTurn);
    connect(redo, &QAction::triggered, this, &MainWindow::redoTurn);
    connect(hint, &QAction::triggered, this, &MainWindow::showHint);
    connect(statistic, &QAction::triggered, this, &MainWindow::statisticClick);
    connect(ex, &QAction::triggered, this, &MainWindow::exClick);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    la = addSubmenu(PopupMenu2, "la");
    languageGroup_ = new QActionGroup(this);
    addSeparator(PopupMenu2, "N1");
    vv = addSubmenu(PopupMenu2, "vv");
    kl1 = addItem(vv, "kl1");
    kv1 = addItem(vv, "kv1");
    kr1 = addItem(vv, "kr1");
    kl1->setData(FrameStyle::Classic);
    kv1->setData(FrameStyle::Square);
    kr1->setData(FrameStyle::Round);
    radioGroup(this, {kl1, kv1, kr1});
    for (QAction* item : {kl1, kv1, kr1})
        connect(item, &QAction::triggered, this, [this, item] { kr1Click(item); });
    addSeparator(PopupMenu2, "N3");
    si = addSubmenu(PopupMenu2, "si");
    const char* groupNames[] = {"s1", "s2", "s3", "s4"};
    // These titles are plain numbers, so they are set once here and have no entry in setLng. Their
    // order must match the groups in buildSizeItems, which fills the submenus by the same index.
    const char* groupTitles[] = {"5", "10", "20", "30"};
    for (int g = 0; g < 4; ++g) {
        sizeGroups_[g] = addSubmenu(si, groupNames[g]);
        sizeGroups_[g]->menuAction()->setText(QLatin1String(groupTitles[g]));
    }
    sk = addSubmenu(PopupMenu2, "sk");
    const char* skinNames[] = {"N12", "N22", "N32", "N42", "N52", "N62", "N72", "N82", "Cy"};
    for (int i = 0; i < 9; ++i) {
        // The digit keys have consecutive codes: i = 0 gives Ctrl+1 and i = 8 gives Ctrl+9.
        // FormKeyDown subtracts Key_1 to get back to the same index, so the two must change
        // together.
        QAction* item = addItem(sk, skinNames[i], QKeySequence(Qt::CTRL | (Qt::Key_1 + i)));
        item->setData(i + 1);
        // The first eight show their number in any language; the ninth has a translated caption,
        // which setLng sets from s14.
        if (i < 8)
            item->setText(QString::number(i + 1) + QLatin1Char('\t') + item->property(KeyLabelProperty).toString());
        connect(item, &QAction::triggered, this, [this, item] { changeskin(item); });
        skinItems_[i] = item;
    }
    radioGroup(this, {skinItems_[0], skinItems_[1], skinItems_[2], skinItems_[3], skinItems_[4],
                      skinItems_[5], skinItems_[6], skinItems_[7], skinItems_[8]});
    addSeparator(PopupMenu2, "N2");
    in2 = addSubmenu(PopupMenu2, "in2");
    ba = addItem(in2, "ba", QKeySequence(Qt::CTRL | Qt::Key_F1));
    me = addItem(in2, "me", QKeySequence(Qt::CTRL | Qt::Key_F2));
    ha = addItem(in2, "ha", QKeySequence(Qt::CTRL | Qt::Key_F3));
    radioGroup(this, {ba, me, ha});
    connect(ba, &QAction::triggered, this, &MainWindow::baClick);
    connect(me, &QAction::triggered, this, &MainWindow::meClick);
    connect(ha, &QAction::triggered, this, &MainWindow::haClick);
    addSeparator(PopupMenu2, "N4");
    mu = addItem(PopupMenu2, "mu", QKeySequence(Qt::ALT | Qt::Key_M));
    so = addItem(PopupMenu2, "so", QKeySequence(Qt::ALT | Qt::Key_S));
    // Music and sound are independent switches, so they belong to no group; updateMediaMarks sets
    // their marks from the settings.
    mu->setCheckable(true);
    so->setCheckable(true);
    connect(mu, &QAction::triggered, this, &MainWindow::toggleMusic);
    connect(so, &QAction::triggered, this, &MainWindow::toggleSound);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    he = addItem(PopupMenu3, "he", QKeySequence(Qt::Key_F1));
    addSeparator(PopupMenu3, "b");
    we = addItem(PopupMenu3, "we");
    addSeparator(PopupMenu3, "N7");
    ab = addItem(PopupMenu3, "ab");
    connect(he, &QAction::triggered, this, &MainWindow::heClick);
    connect(we, &QAction::triggered, this, &MainWindow::weClick);
    connect(ab, &QAction::triggered, this, &MainWindow::abClick);
}

// FormShow calls this once, after createMenus has made the four submenus. The groups cover 5 to 9,
// 10 to 19, 20 to 29 and 30 to 35.
void MainWindow::buildSizeItems()
{
    struct Group { int start; int count; };
    constexpr Group groups[] = {{5, 5}, {10, 10}, {20, 10}, {30, 6}};
    // One exclusive group across the four submenus keeps a single check mark.
    auto* sizes = new QActionGroup(this);
    for (int g = 0; g < 4; ++g)
        for (int i = 1; i <= groups[g].count; ++i) {
            // For the second group, start 10, i = 1 gives 10 and i = 10 gives 19.
            const int n = groups[g].start + i - 1;
            QAction* item = sizeGroups_[g]->addAction(QStringLiteral("%1x%1").arg(n));
            item->setObjectName(QStringLiteral("size%1").arg(n));
            // Stored negated, so a board of 15 carries -15; SizeItemClick turns the sign back, and
            // both places must agree.
            item->setData(-n);
            item->setCheckable(true);
            sizes->addAction(item);
            if (n == app_.state.boardSize) {
                item->setChecked(true);
                CurrentSizeItem = item;
            }
            connect(item, &QAction::triggered, this, [this, item] { SizeItemClick(item); });
        }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Repeats from a held key are dropped, so holding Ctrl+Z takes back one turn and not a whole
    // row of them.
    if (!event->isAutoRepeat())
        FormKeyDown(event->key(), event->modifiers());
}

// The order of the tests decides what a combination means. Ctrl comes first, so Shift can still
// turn undo into redo and Ctrl+F2 never reaches the plain F2 that starts a game. After that, Shift
// ends the search, so Shift+F2 does nothing.
void MainWindow::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift.testFlag(Qt::ControlModifier);
    const bool alt = shift.testFlag(Qt::AltModifier);
    const bool shiftHeld = shift.testFlag(Qt::ShiftModifier);
    if (key == Qt::Key_H && !ctrl && !alt && !shiftHeld) {
        showHint();
        return;
    }
    if (ctrl) {
        switch (key) {
        case Qt::Key_F1: baClick(); break;
        case Qt::Key_F2: meClick(); break;
        case Qt::Key_F3: haClick(); break;
        case Qt::Key_Z: shiftHeld ? redoTurn() : undoTurn(); break;
        case Qt::Key_S: save1Click(); break;
        case Qt::Key_L: load1Click(); break;
        default:
            if (key >= Qt::Key_1 && key <= Qt::Key_9)
                changeskin(skinItems_[key - Qt::Key_1]);
            break;
        }
        return;
    }
    if (shiftHeld)
        return;
    if (alt) {
        switch (key) {
        case Qt::Key_X: exClick(); break;
        case Qt::Key_S: toggleSound(); break;
        case Qt::Key_M: toggleMusic(); break;
        default: break;
        }
        return;
    }
    switch (key) {
    case Qt::Key_F2: newGame(); break;
    case Qt::Key_F1: heClick(); break;
    case Qt::Key_Escape: micClick(); break;
    default: break;
    }
}

// Reads the state afresh at each call, so the commands need not update the items themselves. The
// items can lag behind the game until the next call.
void MainWindow::Timer1Timer()
{
    const GameState& s = app_.state;
    undo->setEnabled(s.history.top > 0);
    redo->setEnabled(s.history.redoCount > 0);
    hint->setEnabled(s.gameResult == GameResult::InPlay);
    save1->setEnabled(s.moveNumber > 0);
    mytile();
}

// Choosing the size already in use also comes here and starts a new game.
void MainWindow::SizeItemClick(QAction* sender)
{
    // Null when no size item has matched the board size so far.
    if (CurrentSizeItem != nullptr)
        CurrentSizeItem->setChecked(false);
    sender->setChecked(true);
    CurrentSizeItem = sender;
    // Set before the calls below, which take no size of their own.
    app_.state.boardSize = -sender->data().toInt();
    DrawNewField();
    newForm();
    makefon();
    newGame();
}

// Level must be 1 to 3 and item the one belonging to it. Menu, keys and FormShow all come through
// here, and each call starts a new game, even when the level stays the same.
void MainWindow::setSkill(int32_t level, QAction* item)
{
    const Artwork& art = Artwork::instance();
    app_.settings.skillLevel = level;
    BackBitmap = level == 1 ? art.skillPatterns[0] : level == 2 ? art.skillPatterns[1] : art.skillPatterns[2];
    mytile();
    // A key press or the startup has not checked the item as a click would, so it is done here.
    item->setChecked(true);
    DrawNewField();
    // Moves a cyclic skin on by one, which FormShow makes up for when it restores the stored skin.
    newGame();
    makefon();
}

void MainWindow::baClick()
{
    setSkill(1, ba);
}

void MainWindow::meClick()
{
    setSkill(2, me);
}

void MainWindow::haClick()
{
    setSkill(3, ha);
}

// ---- Languages ----

namespace {

// Changes the letters a to z alone, whatever the locale; the bytes of other UTF-8 characters pass
// through unaltered.
std::string asciiUpper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

// Loads the file named in the settings and puts its texts on the menus and dialogs. On failure it
// returns before any caption is touched and leaves the message in languageError_ for the caller to
// show.
bool MainWindow::setLng()
{
    removeAmpersands(app_.settings.languageFile);
    const QString path = resolveDataPath(app_.dataDir, QString::fromStdString(app_.settings.languageFile));
    std::string error;
    if (!app_.texts.loadFromFile(QFileInfo(path).filesystemFilePath(), &error)) {
        languageError_ = QStringLiteral("Can't load language file %1\n\n%2").arg(path, QString::fromStdString(error));
        return false;
    }
    setWindowTitle(QStringLiteral("Quintora"));
    // Items are created blank, so a new one needs a row here to get a caption. Submenus are listed
    // by their menuAction.
    const std::pair<const char*, QAction*> captions[] = {
        {"s2", ne}, {"s3", ex}, {"s5", la->menuAction()}, {"s6", sk->menuAction()},
        {"s7", in2->menuAction()}, {"s9", he}, {"s10", ab}, {"s11", ba}, {"s12", me},
        {"s13", ha}, {"s14", skinItems_[8]}, {"s15", si->menuAction()}, {"s16", we},
        {"s17", vv->menuAction()}, {"s18", mu}, {"s19", kl1}, {"s20", kv1}, {"s21", kr1},
        {"s22", so}, {"s29", hint}, {"s27", undo}, {"s28", redo}, {"s36", save1},
        {"s37", load1}, {"s30", statistic},
    };
    for (const auto& [key, item] : captions)
        setCaption(item, text(key));
    // The ampersand marks an accelerator in a menu, but a window title would show it as a
    // character.
    StatForm->setCaptionText(text("s30").remove(QLatin1Char('&')));
    AForm->setCaptionText(text("s10").remove(QLatin1Char('&')));
    mytile();
    return true;
}

void MainWindow::FindLngFiles()
{
    for (const QString& name : findLanguageNames(app_.dataDir).names) {
        QAction* item = la->addAction(name);
        item->setCheckable(true);
        item->setData(name);
        item->setObjectName(name);
        languageGroup_->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { Qwe(item); });
        LangItems.append(item);
    }
    // Compared in capitals because the spellings differ: Qwe stores the folder as languages, while
    // the path built below begins with Languages.
    const std::string current = asciiUpper(app_.settings.languageFile);
    for (QAction* item : LangItems) {
        const std::string path = "Languages\\" + item->data().toString().toStdString() + ".lng";
        if (asciiUpper(path) == current) {
            // Loads the texts and sets the mark. If no item matches, none is marked here, and the
            // setLng call that follows in FormShow still tries the stored file.
            Qwe(item);
            return;
        }
    }
}

bool MainWindow::Qwe(QAction* sender)
{
    // setLng reads the file name from the settings, so the new one has to be stored before it is
    // known to load; this copy allows the way back.
    const std::string previousFile = app_.settings.languageFile;
    sender->setChecked(true);
    std::string file = "languages\\" + sender->data().toString().toStdString() + ".lng";
    removeAmpersands(file);
    app_.settings.languageFile = file;
    if (!setLng()) {
        // The language in use stays, and so does its check mark.
        app_.settings.languageFile = previousFile;
        // Checking the former item clears the sender through the exclusive group. With no former
        // item, the sender has to be cleared directly.
        if (currentLanguageItem_ != nullptr)
            currentLanguageItem_->setChecked(true);
        else
            sender->setChecked(false);
        // Reported last, so the settings and the mark are already back in place while the message
        // is open.
        reportError(languageError_);
        return false;
    }
    currentLanguageItem_ = sender;
    makefon();
    return true;
}

} // namespace quintora
