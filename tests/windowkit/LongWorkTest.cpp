// Long work on the calling thread: nothing shows under half a second; past it the busy
// cursor, a drawn screen and no popup left open; past two seconds a progress dialog fed by
// the work's own steps; input made meanwhile is dropped, never applied once the work ends.
#include "windowkit/LongWork.h"

#include "common/UpperHalves.h"
#include "platform/TestDoubles.h"
#include "platform/VectorState.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressDialog>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A widget that counts its paints.
class Painted final : public QWidget {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

bool WaitCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

int ProgressDialogs()
{
    int dialogs = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) dialogs += qobject_cast<QProgressDialog*>(widget) != nullptr;
    return dialogs;
}

void PostKey(QWidget* to, Qt::Key key, const QString& text)
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

} // namespace

TEST(LongWork, WhatShowsFollowsTheTimeTheWorkHasTaken)
{
    struct Case {
        double stepSeconds; // on the clock, each of ten steps
        bool busy;
        int progressFromStep; // the step at which the dialog shows; 0: never
        int cursorSteps;      // the steps ended with the busy cursor showing
    };
    for (const Case c : {Case{0.04, false, 0, 0}, Case{0.1, true, 0, 6}, Case{0.3, true, 7, 9}}) {
        Platform::ManualClock clock;
        QWidget window;
        window.show();
        int cursorSteps = 0;
        int firstProgress = 0;
        {
            LongWork work(&window, QStringLiteral("Counting"));
            for (int i = 1; i <= 10; ++i) {
                clock.Now += c.stepSeconds * 1e6;
                work.Step(i, 10);
                cursorSteps += WaitCursorShown();
                if (work.ShowsProgress() && firstProgress == 0) {
                    firstProgress = i;
                    EXPECT_EQ(work.ProgressValue(), 100 * i) << c.stepSeconds;
                    EXPECT_EQ(ProgressDialogs(), 1);
                }
            }
            EXPECT_EQ(work.Busy(), c.busy) << c.stepSeconds;
            EXPECT_EQ(work.ProgressValue(), c.progressFromStep ? 1000 : -1);
        }
        // The busy cursor from the step past half a second to the end.
        EXPECT_EQ(cursorSteps, c.cursorSteps) << c.stepSeconds;
        EXPECT_EQ(firstProgress, c.progressFromStep) << c.stepSeconds;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ProgressDialogs(), 0);
    }
}

TEST(LongWork, PastHalfASecondThePopupClosesAndTheScreenIsDrawn)
{
    Platform::ManualClock clock;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* popup = new QComboBox;
    popup->addItems({QStringLiteral("Id"), QStringLiteral("G")});
    auto* area = new Painted;
    area->setMinimumSize(100, 100);
    layout->addWidget(popup);
    layout->addWidget(area);
    window.show();
    QCoreApplication::processEvents();
    popup->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    area->update();
    const int paints = area->Paints;

    LongWork work(&window, QStringLiteral("Summarising"));
    clock.Now += 0.4e6;
    work.Step(1, 3);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(area->Paints, paints);
    clock.Now += 0.2e6;
    work.Step(2, 3);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_GT(area->Paints, paints);
}

TEST(LongWork, InputMadeDuringTheWorkIsDroppedAndInputAfterItActs)
{
    Platform::ManualClock clock;
    QLineEdit field;
    field.show();
    {
        LongWork work(&field, QStringLiteral("Comparing"));
        clock.Now += 0.6e6;
        work.Step(1, 2);
        PostKey(&field, Qt::Key_A, QStringLiteral("a"));
        clock.Now += 0.6e6;
        work.Step(2, 2);
        PostKey(&field, Qt::Key_B, QStringLiteral("b"));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), QString());

    // Work too short to show anything leaves the input alone, and so does the end of the work.
    {
        LongWork work(&field, QStringLiteral("Comparing"));
        work.Step(1, 1);
    }
    PostKey(&field, Qt::Key_C, QStringLiteral("c"));
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), QStringLiteral("c"));
}

TEST(LongWork, WorkInsideWorkReportsToTheOuterOne)
{
    Platform::ManualClock clock;
    QWidget window;
    LongWork outer(&window, QStringLiteral("Analysing"));
    {
        LongWork inner(&window, QStringLiteral("Decomposing"));
        clock.Now += 2.5e6;
        inner.Step(1, 4);
        EXPECT_FALSE(inner.ShowsProgress());
    }
    EXPECT_TRUE(outer.Busy());
    EXPECT_TRUE(outer.ShowsProgress());
    EXPECT_EQ(outer.ProgressValue(), 250);
    EXPECT_TRUE(WaitCursorShown());
}

TEST(LongWork, WorkExpectedToBeLongShowsTheBusyCursorAndDrawsTheScreenBeforeItStarts)
{
    Platform::ManualClock clock;
    Painted area;
    area.show();
    QCoreApplication::processEvents();
    area.update();
    const int paints = area.Paints;
    {
        LongWork work(&area, QStringLiteral("Summarising"), true);
        EXPECT_TRUE(work.Busy());
        EXPECT_TRUE(WaitCursorShown());
        EXPECT_GT(area.Paints, paints);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The screen drawn as the busy cursor shows leaves the vector registers' upper halves in use
// (a paint's fills): the work then goes on with them clear, as after any event, not with its
// exp and log slowed several times over.
TEST(LongWork, TheWorkGoesOnWithTheVectorRegistersClearAfterTheScreenIsDrawn)
{
    if (!VectorState::UpperHalvesInUse().has_value()) GTEST_SKIP() << "this processor cannot tell the state";
    // A drawing that waits for the screen to be drawn.
    class Drawing final : public QObject {
    protected:
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::User) return QObject::event(event);
            UpperHalves::PaintSomething();
            return true;
        }
    } drawing;
    QWidget window;
    window.show();
    QCoreApplication::postEvent(&drawing, new QEvent(QEvent::User));
    LongWork work(&window, QStringLiteral("Working..."), true);
    ASSERT_TRUE(work.Busy());
    EXPECT_EQ(VectorState::UpperHalvesInUse(), false);
}
