#pragma once
#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QTableWidget;

namespace quintora {

// The interface text of a key such as "s31"; empty for a key the language does not have.
using TextLookup = std::function<QString(const char* key)>;

// Where a window of outer size `own` goes to sit centred over the outer frame `main`;
// a window wider than `main` reaches past its left edge by the same amount as its right.
QPoint CentredOver(const QRect& main, const QSize& own);

// `base` at the largest pixel size up to maxPixels (and not below 6) at which every one of
// `texts` is at most `width` pixels wide.
QFont FittedFont(QFont base, const QStringList& texts, int width, int maxPixels);

// The lifetime counters of finished games with the share of each outcome.
class TStatForm : public QDialog {
public:
    TStatForm(const std::array<int32_t, 4>& stats, TextLookup text, QWidget* mainWindow);

    void setCaptionText(const QString& caption);

    QTableWidget* Sg1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    const std::array<int32_t, 4>& stats_;
    TextLookup text_;
    QWidget* mainWindow_;
};

} // namespace quintora
