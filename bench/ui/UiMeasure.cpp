// SPDX-FileCopyrightText: 2026 The Quintora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what a player feels of the main window:
//   ui_measure bare   time to the first painted frame of a plain Qt window (the yardstick)
//   ui_measure game   time to the first painted frame of the game, resident memory after
//                     start and after 1000 turns, and the time from a click on a 35 x 35
//                     board to both stones painted.
// Times run from the start of main(). Needs a display (Xvfb).
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ResidentMemory.h"
#include "core/Position.h"
#include "files/AppContext.h"
#include "files/DataPaths.h"
#include "ui/MainWindow.h"
#include "ui/frame/DesktopCompositing.h"
#include "ui/play/GameCommands.h"

namespace {

using quintora::test::residentKilobytes;

QElapsedTimer sinceStart;

// Reports the first paint that reaches the screen, then ends the event loop soon after.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && qobject_cast<QWidget*>(watched) != nullptr) {
            seen_ = true;
            milliseconds = static_cast<double>(sinceStart.nsecsElapsed()) / 1e6;
            // exit(), not quit(): quit() would close the game window through its closing screen.
            QTimer::singleShot(1000, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
    double milliseconds = 0;

private:
    bool seen_ = false;
};

int measureBare(QApplication& application, FirstPaint& paint)
{
    QWidget window;
    window.resize(260, 280);
    window.show();
    application.exec();
    std::printf("bare window: first frame %.1f ms, resident %ld kB\n", paint.milliseconds, residentKilobytes());
    return 0;
}

int measureGame(QApplication& application, FirstPaint& paint)
{
    using namespace quintora;
    AppContext app;
    app.dataDir = QStringLiteral(QUINTORA_DATA_DIR);
    app.texts.loadFromFile((app.dataDir + "Languages/English.lng").toStdString());
    app.settings.musicOn = 1;
    app.settings.soundOn = 0;
    MainWindow window(app, desktopComposites());
    window.loadLanguage();
    window.show();
    application.exec();
    std::printf("game: first frame %.1f ms, resident %ld kB after start\n", paint.milliseconds, residentKilobytes());

    int turns = 0;
    std::mt19937 chance(1);
    while (turns < 1000) {
        const int32_t side = app.state.boardSize;
        const int32_t before = app.state.moveNumber;
        window.commands().pressCell(Qt::LeftButton, static_cast<int>(chance() % static_cast<uint32_t>(side)) + 1,
                                    static_cast<int>(chance() % static_cast<uint32_t>(side)) + 1);
        turns += app.state.moveNumber > before ? 1 : 0;
        if (app.state.isOver() || app.state.stoneCount >= side * side - 1)
            window.commands().newGame();
        QCoreApplication::processEvents();
    }
    std::printf("game: resident %ld kB after %d turns\n", residentKilobytes(), turns);

    // A crowded 35 x 35 board: a reply means a full scan, both stones painted at once.
    window.commands().chooseSize(35);
    std::vector<double> replies;
    // 37 is prime to 35 * 35, so the cells are visited in a scattered order, each once.
    for (uint32_t i = 0; replies.size() < 200 && i < 35 * 35; ++i) {
        const int x = static_cast<int>(i * 37 % (35 * 35) % 35);
        const int y = static_cast<int>(i * 37 % (35 * 35) / 35);
        if (app.state.cell(x + 1, y + 1) != CellEmpty)
            continue;
        QElapsedTimer click;
        click.start();
        window.commands().pressCell(Qt::LeftButton, x + 1, y + 1);
        QCoreApplication::processEvents(); // the paints the click asked for
        replies.push_back(static_cast<double>(click.nsecsElapsed()) / 1e6);
        if (app.state.isOver())
            window.commands().newGame();
    }
    std::sort(replies.begin(), replies.end());
    std::printf("game: click to painted reply on 35 x 35: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms\n",
                replies[replies.size() / 2], replies[replies.size() * 95 / 100], replies.back());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    sinceStart.start();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication application(argc, argv);
    FirstPaint paint;
    application.installEventFilter(&paint);
    const std::string mode = argc > 1 ? argv[1] : "game";
    return mode == "bare" ? measureBare(application, paint) : measureGame(application, paint);
}
