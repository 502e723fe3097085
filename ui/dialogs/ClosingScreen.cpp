// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Banners are decoded from memory: the data folder need not be writable, and nothing is
// left behind on disk.
#include "ui/dialogs/ClosingScreen.h"

#include "BuildConfig.h"
#include "ui/drawn/FittedFont.h"

#include <QBuffer>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>

namespace quintora {

namespace {

// Shows two animated banner pictures, picked at random at each showing, above an OK button, and
// opens a picture's link when it is clicked. The constructor lays out fixed controls once; the
// base class's showEvent then calls prepareToShow, which loads the banner index on the first
// showing and fills both boxes through showBanner. The two BannerView entries are the shared
// state: showBanner sets their group and movie, linkOf reads both to find the link, and clearView
// empties them before a refill and on closing.
constexpr int ViewSide = 100;
// The closing line stands above the pictures' panel and is no wider.
const QRect PicturesPanel(25, 104, 233, 121);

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

ClosingScreen::ClosingScreen(const QString& dataDir, Random& random, QWidget* mainWindow, LinkOpener openLink)
    : CentredDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dataDir_(dataDir), random_(random), openLink_(std::move(openLink))
{
    buildControls();
}

ClosingScreen::~ClosingScreen() = default;

ClosingScreen::LinkOpener ClosingScreen::defaultLinkOpener()
{
    return [](const QUrl& link) { QDesktopServices::openUrl(link); };
}

void ClosingScreen::buildControls()
{
    QFont face;
    face.setFamilies({"MS Sans Serif"});
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(11);
    // Set before the child widgets are made, which inherit it. setTexts takes its upper limit from
    // this font's pixel size, which Qt reports as -1 for a font sized in points.
    setFont(face);
    // The window system adds its frame around this client area.
    setFixedSize(282, 281);

    addFrame(this, QFrame::Panel | QFrame::Raised, QRect(1, 1, 280, 279));

    QLabel* name = addLabel(this, "QUINTORA", QRect(0, 6, 280, 33));
    QFont title;
    // No rounded hand-lettered face ships with most Linux systems; Qt picks the nearest.
    title.setFamilies({"Comic Sans MS", "Comic Neue", "URW Gothic"});
    title.setStyleHint(QFont::SansSerif);
    title.setPixelSize(27);
    title.setBold(true);
    name->setFont(title);
    QPalette red = name->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    name->setPalette(red);

    addLabel(this, QString("Version ") + build::Version, QRect(0, 40, 280, 13));
    addLabel(this, "Five in a row against the computer", QRect(0, 56, 280, 13));
    addFrame(this, QFrame::HLine | QFrame::Sunken, QRect(7, 72, 268, 2));

    closingLine_ = new QLabel(this);
    closingLine_->move(PicturesPanel.left(), 89);

    QFrame* pictures = addFrame(this, QFrame::Panel | QFrame::Sunken, PicturesPanel);
    // The boxes sit evenly in the 233-pixel panel: 9 + 104 ends at 113, the second runs from 120
    // to 224, and 9 pixels remain on the right.
    addPictureBox(pictures, 9, views_[0], 1);
    addPictureBox(pictures, 120, views_[1], 2);

    okButton_ = new QPushButton("OK", this);
    okButton_->setGeometry(105, 240, 75, 25);
    QFont bold = okButton_->font();
    bold.setBold(true);
    okButton_->setFont(bold);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void ClosingScreen::addPictureBox(QWidget* panel, int left, BannerView& view, int group)
{
    QFrame* box = addFrame(panel, QFrame::Panel | QFrame::Sunken, QRect(left, 8, 104, 104), 2);
    view.label = new QLabel(box);
    // The two-pixel frame takes 4 of the box's 104 pixels in each direction, which leaves exactly
    // ViewSide for the picture.
    view.label->setGeometry(QRect(box->contentsRect().topLeft(), QSize(ViewSide, ViewSide)));
    view.label->setCursor(Qt::PointingHandCursor);
    // Plain labels have no click signal, so their mouse events go through eventFilter.
    view.label->installEventFilter(this);
    view.group = group;
}

void ClosingScreen::setTexts(const QString& caption, const QString& line)
{
    setWindowTitle(caption);
    closingLine_->setText(line);
    // The dialog's own 11 pixels are the upper limit, so a long line shrinks towards the panel's
    // width and a short one is not enlarged. adjustSize comes last because it measures both text
    // and font.
    closingLine_->setFont(fittedFont(font(), {line}, PicturesPanel.width(), font().pixelSize(), SmallestTextPixels));
    closingLine_->adjustSize();
}

QString ClosingScreen::bannerFile() const
{
    return dataDir_ + "banners.dat";
}

void ClosingScreen::prepareToShow()
{
    // Only the closing needs the banners, so the file is not read at start.
    if (!index_) {
        // The index is kept even when it holds no groups, so later showings do not read it again.
        index_ = loadBannerIndex(QFile::encodeName(bannerFile()).toStdString());
        // The banners are optional and the program is closing: a word on the terminal is enough.
        if (index_->notRegularFile)
            qWarning().noquote() << QDir::toNativeSeparators(bannerFile())
                                 << "is not a regular file; no banners are shown";
    }
    if (index_->groupCount > 0) {
        const int32_t count = index_->groupCount;
        const int32_t first = random_(count) + 1;
        int32_t second = first;
        // Draws again until the groups differ; with a single group both boxes show it, since the
        // loop could never end. With three groups, a first draw of 0 gives group 1; a second 0 is
        // rejected, and a 2 then gives group 3.
        while (count > 1 && second == first)
            second = random_(count) + 1;
        showBanner(first, random_(index_->group(first)->imageCount) + 1, views_[0]);
        showBanner(second, random_(index_->group(second)->imageCount) + 1, views_[1]);
    }
    okButton_->setFocus();
}

void ClosingScreen::showBanner(int32_t group, int32_t image, BannerView& view)
{
    clearView(view);
    view.group = group;
    const std::vector<char> picture =
        extractBanner(QFile::encodeName(bannerFile()).toStdString(), *index_, group, image);
    // The view stays empty here, and without a movie linkOf gives it no link although its group is
    // already set.
    if (picture.empty())
        return;
    view.buffer = new QBuffer(this);
    // QByteArray copies the bytes, so the animation does not depend on the local vector. The movie
    // reads from the buffer as it plays, so the buffer has to live as long as the movie.
    view.buffer->setData(QByteArray(picture.data(), static_cast<qsizetype>(picture.size())));
    view.buffer->open(QIODevice::ReadOnly);
    view.movie = new QMovie(view.buffer, "gif", this);
    if (!view.movie->isValid()) {
        clearView(view);
        return;
    }
    view.movie->setScaledSize(QSize(ViewSide, ViewSide));
    view.label->setMovie(view.movie);
    view.movie->start();
    // A screen reader says where a click on the picture leads.
    view.label->setAccessibleName(linkOf(view).toString());
}

void ClosingScreen::clearView(BannerView& view)
{
    // The order matters: the label lets go of the movie first, then the movie goes before the
    // buffer it reads from. Clearing an already empty view does no harm, as deleting null does
    // nothing.
    view.label->clear();
    view.label->setAccessibleName(QString());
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
        // Qt sends the release to the label that was pressed, even when the pointer has left it,
        // so dragging off the picture before letting go cancels the click.
        if (label != nullptr && mouse->button() == Qt::LeftButton
            && label->rect().contains(mouse->position().toPoint()))
            openLinkOf(label);
    }
    return CentredDialog::eventFilter(watched, event);
}

QUrl ClosingScreen::linkOf(const BannerView& view) const
{
    // An empty box stands for no banner, whatever group it was meant to show.
    if (view.movie == nullptr || !index_)
        return {};
    const BannerGroup* group = index_->group(view.group);
    if (group == nullptr)
        return {};
    const QUrl link(QString::fromUtf8(group->link.data(), static_cast<qsizetype>(group->link.size())));
    return isOpenableLink(link) ? link : QUrl();
}

void ClosingScreen::openLinkOf(const QLabel* label)
{
    // Comparing with the first label is enough, because the filter is installed on these two
    // labels only.
    const QUrl link = linkOf(label == views_[0].label ? views_[0] : views_[1]);
    if (!link.isEmpty())
        openLink_(link);
}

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

// OK, Escape and the title bar's close button all end here, so the views are emptied however the
// dialog is closed.
void ClosingScreen::done(int result)
{
    // The screen lives on hidden until the program ends; the animations need not.
    clearView(views_[0]);
    clearView(views_[1]);
    CentredDialog::done(result);
}

QLabel* ClosingScreen::view(int number) const
{
    return views_[static_cast<std::size_t>(number - 1)].label;
}

// Null while the view has no banner: before the first showing, after a picture that could not be
// loaded, and once the dialog is done.
QMovie* ClosingScreen::movie(int number) const
{
    return views_[static_cast<std::size_t>(number - 1)].movie;
}

int ClosingScreen::viewGroup(int number) const
{
    return views_[static_cast<std::size_t>(number - 1)].group;
}

} // namespace quintora
