#pragma once
// A graph window's choices taken by a second window of its kind, as a session reopens it: the
// value written as JSON text and read back, taken by a window opened afresh on the same data,
// which then derives once; the two must then state the same choices and show the same on
// every page, as Edit > Copy gives each page at one size.
#include "GraphWindowHarness.h"
#include "RecordedShapes.h"

#include "data/Command.h"
#include "platform/TestDoubles.h"
#include "windowkit/ChildWindow.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace PlotsTest {

// The small sheet of the choices tests: a time t, numeric x, y, a second x and z, and the
// categories g (three levels) and h (two).
inline QString ChoicesSheet() { return FixtureText("choices.txt"); }

// Chooses the n-th item (from 1) of that text, as the user picks it among items of one heading.
inline void ChooseNth(QComboBox* menu, const QString& text, int n)
{
    for (int i = 0; i < menu->count(); ++i)
        if (menu->itemText(i) == text && --n == 0) {
            menu->setCurrentIndex(i);
            return;
        }
    ADD_FAILURE() << "no such item: " << text.toStdString();
}

// The value as a file holds it: written as JSON text and read back.
inline QJsonObject ThroughText(const QJsonObject& choices)
{
    return QJsonDocument::fromJson(QJsonDocument(choices).toJson()).object();
}

template <class Window>
class ChoicesHarness : public GraphWindowHarness<Window> {
protected:
    // What Edit > Copy gives of the page in front: the picture's size and pixels, or the text.
    // Each drawing starts from the same random numbers (a page that scatters its symbols at
    // random draws alike in both windows).
    QByteArray Copied(ChildWindow& window)
    {
        random_.Next = 0;
        window.DrawPlot();
        QGuiApplication::clipboard()->clear();
        window.MenuAction(Command::EditCopy);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        if (copied && copied->hasImage()) {
            const QImage image = qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_ARGB32);
            return QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
                   QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        }
        return copied ? copied->text().toUtf8() : QByteArray();
    }

    // Every page's copy at one size, the page in front first; the page in front is shown again
    // after.
    std::vector<QByteArray> Shown(ChildWindow& window)
    {
        this->ResizeLater(window, QSize(640, 600));
        std::vector<QByteArray> copies{Copied(window)};
        QTabWidget* tabs = window.findChild<QTabWidget*>();
        if (!tabs) return copies;
        const int front = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == front) continue;
            tabs->setCurrentIndex(page);
            copies.push_back(Copied(window));
        }
        tabs->setCurrentIndex(front);
        return copies;
    }

    // Opens a second window through the same item, has it take the first window's choices
    // and derive, and compares the two. The first window's choices must differ from a fresh
    // window's, in value and in what it shows, or the test has chosen nothing.
    void ExpectTakenAlike(const char* item)
    {
        const QJsonObject chosen = this->window->Choices();
        const std::vector<QByteArray> shown = Shown(*this->window);
        WindowHandle<Window> second;
        second = this->template OpenThrough<Window>(item);
        ASSERT_TRUE(second);
        EXPECT_NE(second->Choices(), chosen);
        EXPECT_NE(Shown(*second).front(), shown.front());

        EXPECT_EQ(second->TakeChoices(ThroughText(chosen)), QStringList());
        second->UpdateWindow();
        EXPECT_EQ(second->Choices(), chosen)
            << QJsonDocument(second->Choices()).toJson().toStdString() << "\n"
            << QJsonDocument(chosen).toJson().toStdString();
        const std::vector<QByteArray> taken = Shown(*second);
        ASSERT_EQ(taken.size(), shown.size());
        for (std::size_t page = 0; page < shown.size(); ++page) EXPECT_TRUE(taken[page] == shown[page]) << "page " << page;
        second.reset();
    }

    // The same for a choice that shows only as points jittered by the data's moving
    // positions, which no two drawings share: the second window's choices alone.
    void ExpectChoicesTaken(const char* item)
    {
        const QJsonObject chosen = this->window->Choices();
        WindowHandle<Window> second;
        second = this->template OpenThrough<Window>(item);
        ASSERT_TRUE(second);
        EXPECT_NE(second->Choices(), chosen);
        EXPECT_EQ(second->TakeChoices(ThroughText(chosen)), QStringList());
        second->UpdateWindow();
        EXPECT_EQ(second->Choices(), chosen);
        second.reset();
    }

private:
    Platform::SequenceRandom random_{RandomNumbers()};
    static std::vector<double> RandomNumbers()
    {
        std::vector<double> numbers;
        for (int i = 1; i <= 9973; ++i) numbers.push_back(std::fmod(i * 0.6180339887498949, 1.0));
        return numbers;
    }
};

} // namespace PlotsTest
