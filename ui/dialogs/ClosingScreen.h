// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The closing screen: shown once, modally, while the main window closes, with two animated
// pictures from the banner file that open their group's link when clicked.
#include "core/Random.h"
#include "files/BannerFile.h"
#include "ui/dialogs/CentredDialog.h"

#include <QString>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

class QBuffer;
class QLabel;
class QMovie;
class QPushButton;

namespace quintora {

class ClosingScreen : public CentredDialog {
    Q_OBJECT

public:
    using LinkOpener = std::function<void(const QUrl&)>;

    // dataDir ends with a separator; the banner file there is read when the screen first shows.
    ClosingScreen(const QString& dataDir, Random& random, QWidget* mainWindow,
                  LinkOpener openLink = defaultLinkOpener());
    ~ClosingScreen() override;

    void setTexts(const QString& caption, const QString& line);

    // Only web and mail addresses are handed on: a banner file must not be able to start a
    // program or open a local file.
    static bool isOpenableLink(const QUrl& link);
    static LinkOpener defaultLinkOpener();

    // Views are numbered 1 and 2.
    QLabel* view(int number) const;
    QMovie* movie(int number) const;
    int viewGroup(int number) const;
    QPushButton* okButton() const { return okButton_; }
    QLabel* closingLine() const { return closingLine_; }

public slots:
    void done(int result) override;

protected:
    void prepareToShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BannerView {
        QLabel* label = nullptr;
        QBuffer* buffer = nullptr;
        QMovie* movie = nullptr;
        int group = 0; // the banner group whose link a click opens
    };

    void buildControls();
    void addPictureBox(QWidget* panel, int left, BannerView& view, int group);
    void showBanner(int32_t group, int32_t image, BannerView& view);
    // The link a click on the view opens: empty without a banner or where it is not a web or mail link.
    QUrl linkOf(const BannerView& view) const;
    void openLinkOf(const QLabel* label);
    void clearView(BannerView& view);
    QString bannerFile() const;

    QString dataDir_;
    Random& random_;
    LinkOpener openLink_;
    std::optional<BannerIndex> index_;

    QLabel* closingLine_ = nullptr;
    QPushButton* okButton_ = nullptr;
    std::array<BannerView, 2> views_;
};

} // namespace quintora
