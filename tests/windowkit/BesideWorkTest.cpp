// Work beside a window: the result reaches the window's thread only for the newest start;
// past a third of a second the window shows the progress told and a Cancel button, which,
// like Esc and the window's closing, stops the step; a step that throws says why. The
// logistic fit hears the stop in the middle of its work.
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"

#include "common/BesideWait.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/RegressionSolution.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

using BesideWait::Within;

// A step that runs until it is stopped, telling its rounds.
int UntilStopped(BesideWork::Run& run)
{
    int rounds = 0;
    while (!run.Stopped()) {
        run.Tell(QStringLiteral("Round %1").arg(++rounds));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return rounds;
}

struct Window {
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    BesideWork* work = new BesideWork(widget.get());
    Window()
    {
        widget->resize(400, 300);
        widget->show();
    }
};

} // namespace

TEST(BesideWork, OnlyTheNewestStartIsShownOnTheWindowsThread)
{
    Window w;
    std::vector<int> shown;
    Qt::HANDLE shownOn = nullptr;
    BesideWork::HoldSteps(true);
    for (int start = 1; start <= 3; ++start)
        w.work->Start<int>(
            QStringLiteral("Counting..."), [start](BesideWork::Run&) { return start; },
            [&](int& result) {
                shown.push_back(result);
                shownOn = QThread::currentThreadId();
            });
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(Within(60, [&] { return !w.work->Running(); }));
    EXPECT_EQ(shown, std::vector<int>{3});
    EXPECT_EQ(shownOn, QThread::currentThreadId());
    // Short work runs at once, on this thread, and stops the work before.
    w.work->Start<int>(QStringLiteral("Waiting..."), UntilStopped, [&](int& result) { shown.push_back(result); });
    w.work->Start<int>(QStringLiteral("Counting..."), [](BesideWork::Run&) { return 7; },
                       [&](int& result) { shown.push_back(result); }, false);
    EXPECT_EQ(shown, (std::vector<int>{3, 7}));
    EXPECT_FALSE(w.work->Running());
    EXPECT_TRUE(BesideWait::StepsEnd());
}

// A drag's steps: the step running is let finish and show, the newest of the steps started
// meanwhile runs after it and the ones between never run; a start that is no drag's, a
// Cancel, or a drag's mark left unused past its event stop the work as ever.
TEST(BesideWork, ADragsStepsShowTheRunningOneAndThenTheNewest)
{
    Window w;
    std::vector<int> shown;
    const auto start = [&](int value) {
        w.work->Start<int>(QStringLiteral("Drawing..."), [value](BesideWork::Run&) { return value; },
                           [&](int& result) { shown.push_back(result); });
    };
    BesideWait::HeldSteps held;
    start(1);
    for (int step = 2; step <= 4; ++step) {
        w.work->LetRunningFinish();
        start(step);
    }
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(Within(60, [&] { return !w.work->Running(); }));
    EXPECT_EQ(shown, (std::vector<int>{1, 4}));

    shown.clear();
    BesideWork::HoldSteps(true);
    start(5);
    w.work->LetRunningFinish();
    start(6);
    start(7); // a choice of the user's, not the drag's
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(Within(60, [&] { return !w.work->Running(); }));
    EXPECT_EQ(shown, std::vector<int>{7});

    shown.clear();
    BesideWork::HoldSteps(true);
    start(8);
    w.work->LetRunningFinish();
    start(9);
    w.work->Cancel();
    BesideWork::HoldSteps(false);
    EXPECT_TRUE(BesideWait::StepsEnd());
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.empty()) << "Cancel stops the drag's waiting step too";

    BesideWork::HoldSteps(true);
    start(10);
    w.work->LetRunningFinish(); // a drag step that started nothing
    QCoreApplication::processEvents();
    start(11);
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(Within(60, [&] { return !w.work->Running(); }));
    EXPECT_EQ(shown, std::vector<int>{11});
}

// The panel shows past a third of a second with what runs and the last progress told; each
// way of stopping ends the step, and nothing is shown.
TEST(BesideWork, CancelEscAndClosingStopTheStep)
{
    enum class How { CancelButton, Escape, Closing };
    for (const How how : {How::CancelButton, How::Escape, How::Closing}) {
        Window w;
        bool shown = false;
        const auto started = Clock::now();
        w.work->Start<int>(QStringLiteral("Waiting for a stop..."), UntilStopped, [&](int&) { shown = true; });
        EXPECT_FALSE(w.work->ShowsProgress());
        ASSERT_TRUE(Within(60, [&] { return w.work->ShowsProgress(); }));
        // Not before its time (a coarse timer may fire up to a twentieth early); however late
        // a loaded machine lets it show, that is no fault.
        EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(BesideWork::ShowAfterMilliseconds * 19 / 20));
        const auto* text = w.widget->findChild<QLabel*>();
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(Within(60, [&] { return text->text().contains(QStringLiteral("Round")); }));
        EXPECT_TRUE(text->text().startsWith(QStringLiteral("Waiting for a stop...\nRound ")));
        switch (how) {
        case How::CancelButton: QTest::mouseClick(w.widget->findChild<QPushButton*>(), Qt::LeftButton); break;
        case How::Escape: {
            // Esc reaches the window's work where the focus lies in the window.
            auto* field = new QLineEdit(w.widget.get());
            field->show();
            w.widget->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget.get()));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        }
        case How::Closing: w.widget.reset(); break;
        }
        EXPECT_TRUE(BesideWait::StepsEnd()) << static_cast<int>(how);
        QCoreApplication::processEvents();
        EXPECT_FALSE(shown);
        if (w.widget) {
            EXPECT_FALSE(w.work->Running());
            EXPECT_FALSE(w.work->ShowsProgress());
        }
    }
}

// The user's Cancel says "Cancelled" over the top right of where the window shows its result,
// and tells the owner, once the work has stopped; the next start takes the word away. With
// no work running it does nothing. The place is the outermost the window marks: not a result
// text marked inside it, nor a place in a window of its own (a control window's).
TEST(BesideWork, TheUsersCancelSaysCancelledOverTheResultUntilTheNextStart)
{
    Window w;
    auto* own = new QWidget(w.widget.get(), Qt::Window);
    ResultPlace::Mark(*new QWidget(own));
    auto* result = new QWidget(w.widget.get());
    result->setGeometry(100, 50, 200, 120);
    ResultPlace::Mark(*result);
    auto* text = new QLabel(result);
    text->setGeometry(0, 0, 60, 30);
    ResultPlace::Mark(*text);
    int cancelled = 0;
    QObject::connect(w.work, &BesideWork::Cancelled, [&] { ++cancelled; });
    w.work->CancelByUser();
    EXPECT_FALSE(w.work->SaysCancelled());
    EXPECT_EQ(cancelled, 0);

    bool shown = false;
    w.work->Start<int>(QStringLiteral("Waiting for a stop..."), UntilStopped, [&](int&) { shown = true; });
    EXPECT_EQ(w.work->Doing(), QStringLiteral("Waiting for a stop..."));
    w.work->CancelByUser();
    EXPECT_TRUE(Within(5, [] { return BesideWork::StepsRunning() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(w.work->Doing(), QString());
    ASSERT_TRUE(w.work->SaysCancelled());
    QLabel* note = nullptr;
    for (QLabel* label : w.widget->findChildren<QLabel*>())
        if (label->text() == BesideWork::CancelledText()) note = label;
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(result->geometry().contains(note->geometry())) << "over the result";
    EXPECT_GT(note->geometry().center().x(), result->geometry().center().x()) << "at its right";

    w.work->Start<int>(QStringLiteral("Counting..."), [](BesideWork::Run&) { return 7; }, [&](int&) { shown = true; }, false);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(w.work->SaysCancelled());
}

TEST(BesideWork, AStepThatThrowsSaysWhy)
{
    Window w;
    QString why;
    QObject::connect(w.work, &BesideWork::Failed, [&](const QString& text) { why = text; });
    for (const bool beside : {true, false}) {
        why.clear();
        w.work->Start<int>(
            QStringLiteral("Failing..."), [](BesideWork::Run&) -> int { throw std::runtime_error("no room for it"); },
            [](int&) { ADD_FAILURE() << "shown"; }, beside);
        ASSERT_TRUE(Within(60, [&] { return !why.isEmpty(); })) << beside;
        EXPECT_EQ(why, QStringLiteral("no room for it"));
    }
}

// A logistic fit of 300,000 cases beside a window, cancelled while it is held telling its
// second Newton step: it ends in the middle of its passes over the cases, its solution marked
// stopped, and nothing shows.
TEST(BesideWork, ALogisticFitStopsInTheMiddle)
{
    const int n = 300000;
    auto x = std::make_shared<Matrix>(6, n);
    auto y = std::make_shared<std::vector<double>>(1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const double column[] = {1, (i % 97) / 10.0, ((i * 13) % 89) / 7.0, (i % 7) * 1.0, ((i * 31) % 53) / 3.0,
                                 i % 3 == 0 ? 1.0 : 0.0};
        for (int j = 1; j <= 6; ++j) x->Cell(j, i) = column[j - 1];
        y->push_back((i * 7919LL) % 1009 < 400 + 30 * column[1] - 20 * column[2] ? 1.0 : 0.0);
    }
    Window w;
    std::atomic<int> told{0};
    std::atomic<bool> fitStopped{false};
    bool shown = false;
    w.work->Start<RegressionSolution>(
        QStringLiteral("Fitting..."),
        [x, y, &told, &fitStopped](BesideWork::Run& run) {
            Numerics::LogisticControl control;
            control.Stop = run.StopFlag();
            control.Progress = [&told, &run](int step, double) {
                told = step;
                // Held at its second step until the window stops it.
                while (step == 2 && !run.Stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            };
            RegressionSolution solution = Numerics::LogisticRegression(*x, *y, control);
            fitStopped = solution.Stopped;
            return solution;
        },
        [&](RegressionSolution&) { shown = true; });
    ASSERT_TRUE(Within(60, [&] { return told >= 2; }));
    ASSERT_TRUE(w.work->Running());
    w.work->Cancel();
    ASSERT_TRUE(BesideWait::StepsEnd());
    EXPECT_TRUE(fitStopped);
    EXPECT_EQ(told, 2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}
