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

// The lifetime counters of finished games with the share of each outcome.
class StatisticsDialog : public QDialog {
public:
    StatisticsDialog(const std::array<int32_t, 4>& stats, TextLookup text, QWidget* mainWindow);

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
