/*
 * Builds the closing dialog in code and shows two animated banners picked at random from a data
 * file. The file's index is read once, in the constructor; each showing centres the dialog and
 * loads one image for each of View1 and View2. A view's Tag carries the group number from loading
 * to the click, where it leads to the group's link and, if isOpenableLink accepts it, to
 * openLink_. Closing frees the animations but keeps the index, so the dialog can be shown again.
 */
#include "ui/ClosingScreen.h"

#include "BuildConfig.h"
#include "ui/DialogLayout.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>

namespace {

constexpr int ViewSide = 100;

QLabel* addLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

QFrame* addFrame(QWidget* parent, int style, const QRect& geometry, int lineWidth = 1)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(style);
    frame->setLineWidth(lineWidth);
    frame->setGeometry(geometry);
    return frame;
}

} // namespace

ClosingScreen::ClosingScreen(const QString& dataDir, quintora::Random& random, QWidget* mainWindow, LinkOpener openLink,
         QWidget* parent)
    : QDialog(parent), dataDir_(dataDir), random_(random), mainWindow_(mainWindow),
      openLink_(std::move(openLink))
{
    FormCreate();
}

ClosingScreen::~ClosingScreen() = default;

ClosingScreen::LinkOpener ClosingScreen::defaultLinkOpener()
{
    return [](const QUrl& link) { QDesktopServices::openUrl(link); };
}

void ClosingScreen::FormCreate()
{
    buildControls();
    // The file name is joined straight on, so dataDir_ must end with a separator. Only the index
    // is kept; ExtractBanner goes back to the file for each picture.
    index_ = quintora::loadBannerIndex(QFile::encodeName(dataDir_ + "banners.dat").toStdString());
}

void ClosingScreen::buildControls()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    QFont face;
    face.setFamilies({"MS Sans Serif"});
    face.setStyleHint(QFont::SansSerif);
    // Sized in pixels, as the controls are, so the text fits its boxes whatever the screen's font
    // scale.
    face.setPixelSize(11);
    setFont(face);
    // The window system adds its frame around this client area.
    setFixedSize(282, 281);

    addFrame(this, QFrame::Panel | QFrame::Raised, QRect(1, 1, 280, 279)); // Bevel2

    QLabel* Label1 = addLabel(this, "QUINTORA", QRect(0, 6, 280, 33));
    QFont title;
    // No rounded hand-lettered face ships with most Linux systems; Qt picks the nearest.
    title.setFamilies({"Comic Sans MS", "Comic Neue", "URW Gothic"});
    title.setStyleHint(QFont::SansSerif);
    title.setPixelSize(27);
    title.setBold(true);
    Label1->setFont(title);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);

    addLabel(this, QString("Version ") + quintora::build::Version, QRect(0, 40, 280, 13)); // Label2
    addLabel(this, "Five in a row against the computer", QRect(0, 56, 280, 13));         // Label3
    addFrame(this, QFrame::HLine | QFrame::Sunken, QRect(7, 72, 268, 2));               // Bevel1

    // Stays empty until setTexts fills and sizes it.
    Label4 = new QLabel(this);
    Label4->move(25, 89);

    // The boxes are 104 wide: they cover 9 to 113 and 120 to 224, leaving 9 pixels free at each
    // end of the 233.
    QFrame* Panel1 = addFrame(this, QFrame::Panel | QFrame::Sunken, QRect(25, 104, 233, 121));
    addPictureBox(Panel1, 9, View1, 1);   // Panel2
    addPictureBox(Panel1, 120, View2, 2); // Panel3

    Button2 = new QPushButton("OK", this);
    Button2->setGeometry(105, 240, 75, 25);
    QFont bold = Button2->font();
    bold.setBold(true);
    Button2->setFont(bold);
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, &ClosingScreen::Button2Click);
}

void ClosingScreen::addPictureBox(QWidget* panel, int left, BannerView& view, int tag)
{
    // A frame line of 2 on each side leaves 104 - 4 = 100 pixels, exactly ViewSide.
    QFrame* box = addFrame(panel, QFrame::Panel | QFrame::Sunken, QRect(left, 8, 104, 104), 2);
    view.label = new QLabel(box);
    view.label->setGeometry(QRect(box->contentsRect().topLeft(), QSize(ViewSide, ViewSide)));
    view.label->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse releases are caught in eventFilter.
    view.label->installEventFilter(this);
    // Holds the box number only until ExtractBanner puts the group number in its place.
    view.Tag = tag;
}

void ClosingScreen::setTexts(const QString& caption, const QString& line)
{
    setWindowTitle(caption);
    Label4->setText(line);
    // The label was only given a position, so it must grow to fit each new text.
    Label4->adjustSize();
}

void ClosingScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void ClosingScreen::FormShow()
{
    // Without a main window, placement is left to the window system.
    if (mainWindow_ != nullptr) {
        move(quintora::centredOver(mainWindow_->frameGeometry(), frameGeometry().size()));
    }
    // With no groups both boxes stay empty and the dialog still works.
    if (index_.groupCount > 0) {
        const int32_t count = index_.groupCount;
        const int32_t G1 = random_(count) + 1;
        int32_t G2 = G1;
        // Draws again until the two groups differ. With a single group that could never happen, so
        // the count is tested first and both boxes show group 1.
        while (count > 1 && G2 == G1)
            G2 = random_(count) + 1;
        extractBanner(G1, random_(index_.group(G1)->imageCount) + 1, 1);
        extractBanner(G2, random_(index_.group(G2)->imageCount) + 1, 2);
    }
    Button2->setFocus();
}

// The view is emptied first, so a picture that cannot be read or decoded leaves an empty box
// instead of the previous banner.
void ClosingScreen::ExtractBanner(int32_t Group, int32_t Image, int32_t View)
{
    BannerView& view = bannerView(View);
    clearView(view);
    view.Tag = Group;
    const std::vector<char> picture = quintora::extractBanner(
        QFile::encodeName(dataDir_ + "banners.dat").toStdString(), index_, Group, Image);
    if (picture.empty())
        return;
    // Decoded from memory: the program's folder need not be writable, and nothing is left
    // behind on disk.
    view.buffer = new QBuffer(this);
    // QByteArray copies the bytes, so they outlast the local vector.
    view.buffer->setData(QByteArray(picture.data(), static_cast<qsizetype>(picture.size())));
    view.buffer->open(QIODevice::ReadOnly);
    // The movie goes on reading from the buffer while it plays, so the buffer must stay open and
    // live longer than the movie.
    view.movie = new QMovie(view.buffer, "gif", this);
    if (!view.movie->isValid()) {
        clearView(view);
        return;
    }
    view.movie->setScaledSize(QSize(ViewSide, ViewSide));
    view.label->setMovie(view.movie);
    view.movie->start();
}

// The order matters: the label lets go of the movie, then the movie goes, then the buffer it reads
// from. An empty view may be cleared again, as deleting a null pointer does nothing.
void ClosingScreen::clearView(BannerView& view)
{
    view.label->clear();
    delete view.movie;
    view.movie = nullptr;
    delete view.buffer;
    view.buffer = nullptr;
}

bool ClosingScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Releasing the button outside the label does not count as a click.
        if (label != nullptr && mouse->button() == Qt::LeftButton
            && label->rect().contains(mouse->position().toPoint()))
            View1Click(label);
    }
    // The event is passed on, so the label still handles it as usual.
    return QDialog::eventFilter(watched, event);
}

void ClosingScreen::View1Click(QLabel* label)
{
    // Only the two banner labels have the filter installed, so a label that is not View1's is
    // View2's.
    const BannerView& view = label == View1.label ? View1 : View2;
    // An empty box stands for no banner, whatever group it was meant to show.
    if (view.movie == nullptr)
        return;
    const quintora::BannerGroup* group = index_.group(view.Tag);
    if (group == nullptr)
        return;
    // The link is taken as UTF-8 with its stored length, not up to a terminating zero.
    const QUrl link(QString::fromUtf8(group->link.data(), static_cast<qsizetype>(group->link.size())));
    if (isOpenableLink(link))
        openLink_(link);
}

// Lets through web links with a host and mail links with a recipient; a bare "mailto:" or any
// other scheme, such as "file", is refused. The links come from the banner file and go on to the
// desktop, which would start whatever program handles the scheme.
bool ClosingScreen::isOpenableLink(const QUrl& link)
{
    if (!link.isValid())
        return false;
    const QString scheme = link.scheme();
    const auto is = [&scheme](const char* name) {
        return scheme.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("http") || is("https"))
        return !link.host().isEmpty();
    if (is("mailto"))
        return !link.path().isEmpty();
    return false;
}

void ClosingScreen::Button2Click()
{
    accept();
}

// The OK button, Escape and the title bar's close button all end up here, so the clean-up is
// needed in one place only.
void ClosingScreen::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void ClosingScreen::FormClose()
{
    // The dialog lives on hidden until the program ends; the animations need not.
    clearView(View1);
    clearView(View2);
}

// Any number other than 1 means the second view.
ClosingScreen::BannerView& ClosingScreen::bannerView(int32_t View)
{
    return View == 1 ? View1 : View2;
}

const ClosingScreen::BannerView& ClosingScreen::bannerView(int32_t View) const
{
    return View == 1 ? View1 : View2;
}

QLabel* ClosingScreen::view(int number) const
{
    return bannerView(number).label;
}

// Null while the box is empty, including after the dialog has closed.
QMovie* ClosingScreen::movie(int number) const
{
    return bannerView(number).movie;
}

// The group last chosen for the box; it survives closing, because clearView leaves Tag alone.
int ClosingScreen::viewTag(int number) const
{
    return bannerView(number).Tag;
}
