#pragma once
// A window's choices as one value (DocumentWindow::Choices, TakeChoices) handed to a fresh
// window of its kind, and what the two show compared as the user sees it: Edit > Copy of
// each page, a picture by its size and a digest of its pixels.
#include "app/AppHarness.h"
#include "windowkit/ChildWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ChoicesTest {

inline std::string Json(const QJsonObject& value) { return QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString(); }

// What Edit > Copy gives now: the text, or for a picture its size and a digest of its pixels.
inline std::string Copy(ChildWindow& window)
{
    QApplication::clipboard()->clear();
    EXPECT_TRUE(window.MenuAction(Command::EditCopy));
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull()) return QApplication::clipboard()->text().toStdString();
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    const QByteArray bits(reinterpret_cast<const char*>(pixels.constBits()), static_cast<qsizetype>(pixels.sizeInBytes()));
    return "picture " + std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) + " " +
           QCryptographicHash::hash(bits, QCryptographicHash::Sha256).toHex().toStdString();
}

// The copy of every page of the panel, the pages shown in turn; of the window alone without one.
inline std::vector<std::string> Copies(ChildWindow& window, QTabWidget* panel)
{
    if (!panel) return {Copy(window)};
    std::vector<std::string> copies;
    for (int page = 0; page < panel->count(); ++page) {
        panel->setCurrentIndex(page);
        copies.push_back(Copy(window));
    }
    return copies;
}

// The first window's choices, made by `choose`, taken by a fresh window of its kind: nothing
// not taken and, derived afresh, the same value and the same copy of every page. The fresh
// window's own choices must differ, or the test would show nothing. Both derive once more
// before they are compared: a test against the fit before (a partial F, a likelihood
// ratio) compares with history, which is no choice, and a terms list made afresh lists
// a variable's indicator rows in level order, however they were exchanged on the way.
template <class Window>
void ExpectTakenWhole(const std::function<Window*()>& open, const std::function<QTabWidget*(Window&)>& panel,
                      const std::function<void(Window&)>& choose)
{
    Window* first = open();
    ASSERT_NE(first, nullptr);
    choose(*first);
    const QJsonObject chosen = first->Choices();
    Window* second = open();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(Json(second->Choices()), Json(chosen)) << "the choices made are the opening ones";
    EXPECT_EQ(second->TakeChoices(chosen), QStringList());
    second->UpdateWindow();
    first->UpdateWindow();
    EXPECT_EQ(Json(second->Choices()), Json(first->Choices()));
    // At the same size, so that a plot is drawn alike.
    EXPECT_EQ(second->size(), first->size());
    EXPECT_EQ(Copies(*second, panel(*second)), Copies(*first, panel(*first)));
}

// The first window's choices, made by `choose`, taken by a window of its kind on other data
// (shown by `showOther`): the choices not taken are those named; the one under `fallback` is
// as a fresh window on those data makes it, or, where the other choices taken decide it,
// `fallbackValue`; every other is taken as made, but those under `unchecked` (those that
// follow the one not taken).
inline void ExpectNamedAndKept(const std::function<ChildWindow*()>& open, const std::function<void(ChildWindow&)>& choose,
                               const std::function<void()>& showOther, const QStringList& notTaken,
                               const QString& fallback, const QStringList& unchecked = {},
                               const QJsonValue& fallbackValue = QJsonValue::Undefined)
{
    ChildWindow* first = open();
    ASSERT_NE(first, nullptr);
    choose(*first);
    const QJsonObject chosen = first->Choices();
    showOther();
    ChildWindow* fresh = open();
    ChildWindow* taking = open();
    ASSERT_TRUE(fresh && taking);
    EXPECT_EQ(taking->TakeChoices(chosen), notTaken);
    taking->UpdateWindow();
    const QJsonObject taken = taking->Choices();
    const QJsonValue expected = fallbackValue.isUndefined() ? fresh->Choices().value(fallback) : fallbackValue;
    EXPECT_EQ(Json({{fallback, taken.value(fallback)}}), Json({{fallback, expected}}));
    for (auto it = chosen.begin(); it != chosen.end(); ++it)
        if (it.key() != fallback && !unchecked.contains(it.key())) {
            EXPECT_EQ(Json({{it.key(), taken.value(it.key())}}), Json({{it.key(), it.value()}}));
        }
}

// Data windows shown from text, and windows of the front one opened through their menu
// items, all closed at the end.
class Harness : public AppHarness {
protected:
    void TearDown() override
    {
        for (auto& window : windows) window.reset();
        for (auto& table : tables) table.reset();
    }
    void ShowText(const QString& text)
    {
        frame.resize(1000, 800);
        auto table = std::make_unique<DataWindow>();
        table->ImportData(text);
        tables.emplace_back() = ShowData(std::move(table));
    }
    template <class Window>
    std::function<Window*()> Opener(const char* command)
    {
        return [this, command] {
            Window* window = OpenThrough<Window>(command);
            windows.emplace_back() = window;
            return window;
        };
    }

    std::vector<WindowHandle<DataWindow>> tables;
    std::vector<WindowHandle<ChildWindow>> windows;
};

// A table's text without the column of that heading.
inline QString WithoutColumn(const QString& table, const QString& heading)
{
    const QStringList lines = table.split(u'\n', Qt::SkipEmptyParts);
    const qsizetype drop = lines.front().split(u'\t').indexOf(heading);
    QString text;
    for (const QString& line : lines) {
        QStringList cells = line.split(u'\t');
        if (drop >= 0 && drop < cells.size()) cells.removeAt(drop);
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

} // namespace ChoicesTest
