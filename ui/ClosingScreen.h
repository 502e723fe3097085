#pragma once
#include "core/Random.h"
#include "files/BannerFile.h"

#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QBuffer;
class QLabel;
class QMovie;
class QPushButton;

// The closing banner screen: shown once, modally, while the main window closes, with two
// animated pictures from the banner file that open their group's link when clicked.
class ClosingScreen : public QDialog {
    Q_OBJECT

public:
    using LinkOpener = std::function<void(const QUrl&)>;

    // dataDir ends with a separator. The generator is the program's one source of chance;
    // mainWindow is the window the dialog is centred on.
    ClosingScreen(const QString& dataDir, quintora::Random& random, QWidget* mainWindow,
        LinkOpener openLink = defaultLinkOpener(), QWidget* parent = nullptr);
    ~ClosingScreen() override;

    void setTexts(const QString& caption, const QString& line);

    void FormShow();
    void View1Click(QLabel* view);
    void Button2Click();
    void FormClose();

    // Only web and mail addresses are handed on: a banner file must not be able to start a
    // program or open a local file.
    static bool isOpenableLink(const QUrl& link);
    static LinkOpener defaultLinkOpener();

    QLabel* view(int number) const;
    QMovie* movie(int number) const;
    int viewTag(int number) const;
    QPushButton* okButton() const { return Button2; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void done(int result) override;

private:
    struct BannerView {
        QLabel* label = nullptr;
        QBuffer* buffer = nullptr;
        QMovie* movie = nullptr;
        int Tag = 0;
    };

    void FormCreate();
    void buildControls();
    void addPictureBox(QWidget* panel, int left, BannerView& view, int tag);
    void extractBanner(int32_t Group, int32_t Image, int32_t View);
    void clearView(BannerView& view);
    BannerView& bannerView(int32_t View);
    const BannerView& bannerView(int32_t View) const;

    QString dataDir_;
    quintora::Random& random_;
    QWidget* mainWindow_;
    LinkOpener openLink_;
    quintora::BannerIndex index_;

    QLabel* Label4 = nullptr;
    QPushButton* Button2 = nullptr;
    BannerView View1;
    BannerView View2;
};
