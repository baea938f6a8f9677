#pragma once
// Long work beside a window stopped as a user stops it: the progress's Cancel, Esc or the
// window closed, each once the progress shows, then waited for to its end.
#include "common/BesideWait.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace BesideWait {

// Clicks the Cancel of the progress over the window once it shows, events processed
// meanwhile; false when none shows within a minute.
inline bool ClickCancel(QWidget& window)
{
    QPushButton* cancel = nullptr;
    Within(60, [&] {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Cancel") && button->isVisible()) cancel = button;
        return cancel != nullptr;
    });
    if (!cancel) return false;
    cancel->click();
    return true;
}

// The ways a user stops work running beside a window.
enum class StopBy { CancelButton, Escape, Closing };

// Long work stopped as a user stops it, once its progress shows: the steps held while start()
// starts it, and let go just before the progress's Cancel is clicked, Esc is pressed where
// focus lies (the window made active first) or close() closes the window, so that the stop
// lands whether the step has yet to begin, runs or has just ended. Then every step has ended
// and, but for a closing (after which nothing of the window is touched), the work has ended,
// its progress is hidden and the events a stopped step wrongly posted have been processed.
inline ::testing::AssertionResult StoppedByUser(StopBy how, QWidget& window, const BesideWork& work, QWidget& focus,
                                                const std::function<void()>& start, const std::function<void()>& close)
{
    QPushButton* cancel = nullptr;
    {
        HeldSteps held;
        start();
        if (!Within(60, [&] { return work.ShowsProgress(); })) return ::testing::AssertionFailure() << "no progress shows";
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QStringLiteral("Cancel")) cancel = button;
        if (!cancel) return ::testing::AssertionFailure() << "no Cancel button shows";
        if (how == StopBy::Escape) {
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window)) return ::testing::AssertionFailure() << "the window is not active";
            focus.setFocus();
        }
    }
    switch (how) {
    case StopBy::CancelButton: QTest::mouseClick(cancel, Qt::LeftButton); break;
    case StopBy::Escape: QTest::keyClick(&focus, Qt::Key_Escape); break;
    case StopBy::Closing: close(); break;
    }
    if (!StepsEnd()) return ::testing::AssertionFailure() << "a step never ended";
    if (how == StopBy::Closing) return ::testing::AssertionSuccess();
    if (work.Running()) return ::testing::AssertionFailure() << "the work still runs";
    if (work.ShowsProgress()) return ::testing::AssertionFailure() << "the progress still shows";
    QCoreApplication::processEvents();
    return ::testing::AssertionSuccess();
}

} // namespace BesideWait
