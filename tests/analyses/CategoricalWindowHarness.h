#pragma once
// A categorical variable window opened on a data window as the program opens it: the data
// window shown in the frame as the front one, Analyze > Categorical dispatched through the
// application. With the means to type into its controls as the user does and to read them.
#include "analyses/CategoricalWindow.h"
#include "analyses/ProbabilityBox.h"

#include "CategoricalWindowAccess.h"
#include "ControlReading.h"
#include "DataFixtures.h"
#include "QtPrinting.h"
#include "app/AppHarness.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AnalysesTest {

class CategoricalWindowTest : public AppHarness {
protected:
    void Open(std::unique_ptr<DataWindow> table)
    {
        data = ShowData(std::move(table));
        window = OpenThrough<CategoricalWindow>("AnalyseCategorical");
        ASSERT_NE(window.get(), nullptr);
    }

    static void Choose(QComboBox* menu, const QString& text) { AnalysesTest::Choose(menu, text); }
    static std::vector<std::string> Items(const QComboBox* menu) { return AnalysesTest::Items(menu); }
    // Every row of the goodness-of-fit list, its cells joined by "|".
    std::vector<std::string> Grid() const { return AnalysesTest::Grid(*W().StatsBox()); }

    // Opens the cell's editor as a double click does, types the text into it and presses
    // Return; then lets the queued commit and cell action run.
    // Whatever runs between runs after the commit and before the cell action.
    void TypeIntoCell(int row, int column, const QString& text, const std::function<void()>& between = {})
    {
        ProbabilityBox& box = *W().StatsBox();
        const QModelIndex cell = box.model()->index(row, column);
        ASSERT_TRUE(cell.isValid());
        box.setCurrentIndex(cell);
        box.edit(cell);
        // The open editor: those of earlier edits are hidden until they are deleted.
        QLineEdit* editor = nullptr;
        for (QLineEdit* child : box.viewport()->findChildren<QLineEdit*>())
            if (!child->isHidden()) editor = child;
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        Press(editor, Qt::Key_Return);
        // The delegate commits the editor's text by a queued call, and the commit queues the
        // cell action: two rounds of posted events.
        QCoreApplication::sendPostedEvents();
        if (between) between();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void Press(QWidget* target, int key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }

    void TearDown() override
    {
        window.reset();
        data.reset();
    }

    QStringList ReportLines() const { return W().ZText()->text().split(u'\n'); }

    // The window's controls and state.
    CategoricalWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<CategoricalWindow> window;
};

} // namespace AnalysesTest
