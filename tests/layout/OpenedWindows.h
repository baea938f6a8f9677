#pragma once
// Every window the menus open on the layout tests' small data sets, as a user opens them:
// each command that opens a window (an analysis or graph window, an editing sheet, a
// demonstration, the slice window) dispatched through the application on the data set's
// window, and what the Sample sheet, the Sampling Variability window and a slice window make
// when their button is pressed. A test looks at each window while it is open.
#include "app/AppHarness.h"
#include "app/CommandTable.h"
#include "common/CutWindowAccess.h"
#include "data/CutWindow.h"
#include "demos/SamplingVariabilityAccess.h"
#include "edit/EditSheetAccess.h"
#include "edit/SampleWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace OpenedWindows {

struct DataSet {
    const char* Name;
    const char* Path; // below tests/fixtures
};

inline constexpr DataSet kDataSets[] = {
    {"iris", "analyses/iris.txt"},             // four measures, one group
    {"mtcars", "layout/mtcars-names.txt"},     // long row names in the first column
    {"chickwts", "plots/chickwts.txt"},        // a measure by six feeds
    {"warpbreaks", "analyses/warpbreaks.txt"}, // a count by two factors
    {"hair-eye", "analyses/hair-eye.txt"},     // a two-way case table
    {"nile", "layout/nile.txt"},               // a single numeric column, a series
};

// The data set's name as a test's parameter name.
inline std::string ParamName(const ::testing::TestParamInfo<DataSet>& info)
{
    std::string name = info.param.Name;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

inline QByteArray FixtureBytes(const char* path)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/") + QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Whether choosing the entry opens a window.
inline bool OpensWindow(const CommandTable::Entry& entry)
{
    using namespace CommandTable;
    if (entry.kind != Kind::Item) return false;
    return std::holds_alternative<OpensChild>(entry.does) || std::holds_alternative<OpensSheet>(entry.does) ||
           std::holds_alternative<OpensIndependent>(entry.does) || std::string_view(entry.name) == "EditSlice";
}

// Ticks every unticked box of the window's visible lists, each once, as a user clicks them
// (a tick may rebuild the list); true when there was one.
inline bool TickEveryBox(QWidget* window)
{
    QSet<QString> clicked;
    for (int round = 0; round < 200; ++round) {
        bool found = false;
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model()) continue;
            QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount() && !found; ++r)
                for (int c = 0; c < model->columnCount() && !found; ++c) {
                    const QModelIndex index = model->index(r, c);
                    const QVariant state = index.data(Qt::CheckStateRole);
                    if (!state.isValid() || state.toInt() == Qt::Checked) continue;
                    const QString where = QStringLiteral("%1 %2 %3").arg(quintptr(view)).arg(r).arg(c);
                    if (clicked.contains(where)) continue;
                    clicked.insert(where);
                    model->setData(index, Qt::Checked, Qt::CheckStateRole);
                    found = true;
                }
            if (found) break;
        }
        if (!found) return !clicked.isEmpty();
        Settle();
    }
    ADD_FAILURE() << "the boxes were still not all ticked after 200 clicks";
    return true;
}

class Walk : public AppHarness {
protected:
    // Shown each window: the window, the name a finding cites it by, and the menu item that
    // opened it (empty for what a window's button made).
    using Look = std::function<void(QWidget* window, const QString& name, const QString& item)>;

    // The windows shown now: the frame's documents and the windows of their own.
    QSet<QWidget*> Shown() const
    {
        QSet<QWidget*> shown;
        for (QMdiSubWindow* sub : frame.Area()->subWindowList())
            if (sub->widget()) shown.insert(sub->widget());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != &frame) shown.insert(top);
        return shown;
    }

    // Opens the data set as File > Open does; its data window.
    DataWindow* OpenDataSet(const DataSet& set)
    {
        OpenFile(QString::fromLatin1(set.Path).section(u'/', -1), FixtureBytes(set.Path));
        Settle();
        return Front();
    }

    // Opens each window the menus open on the data window and shows it to `look`; closes
    // it again unless `keepOpen` (then the windows pile up as a user's do); returns how
    // many windows were opened.
    int EveryWindow(DataWindow* data, const QString& setName, const Look& look, bool keepOpen = false)
    {
        int opened = 0;
        for (const CommandTable::Entry& entry : CommandTable::Entries()) {
            if (!OpensWindow(entry)) continue;
            frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
            app.ChangeFrontDataWindow(data);
            if (!Enabled(entry.name)) continue;
            const QSet<QWidget*> before = Shown();
            app.Dispatch(QString::fromLatin1(entry.name));
            Settle();
            for (QWidget* window : Shown()) {
                if (before.contains(window)) continue;
                ++opened;
                const QString name = QStringLiteral("%1 %2 (%3)").arg(setName, entry.caption, entry.name);
                look(window, name, QString::fromLatin1(entry.name));
                opened += WhatItMakes(window, name, look);
            }
            if (!keepOpen) CloseNew(before, data);
        }
        return opened;
    }

private:
    // What the Sample sheet, the Sampling Variability window and a slice window make when
    // their button is pressed (a new data window), shown to `look`; how many windows that made.
    int WhatItMakes(QWidget* window, const QString& name, const Look& look)
    {
        QPushButton* button = nullptr;
        if (auto* sample = qobject_cast<SampleWindow*>(window)) button = EditSheet::Access{*sample}.ActionButton();
        if (auto* sampling = qobject_cast<SamplingVariability*>(window)) button = SamplingVariability::Access{*sampling}.GenerateButton();
        if (auto* slice = qobject_cast<CutWindow*>(window)) {
            if (CutWindow::Access{*slice}.Values().Count() > 0) CutWindow::Access{*slice}.Tick(0);
            button = CutWindow::Access{*slice}.PushButton1();
        }
        if (!button) return 0;
        const QSet<QWidget*> before = Shown();
        button->click();
        Settle();
        int made = 0;
        for (QWidget* window : Shown())
            if (!before.contains(window)) {
                ++made;
                look(window, name + QStringLiteral(" > ") + window->windowTitle(), QString());
            }
        return made;
    }

    // Closes what opened since `before`, the data window excepted.
    void CloseNew(const QSet<QWidget*>& before, DataWindow* data)
    {
        for (QWidget* window : Shown()) {
            if (before.contains(window) || window == data) continue;
            if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->close();
            else window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace OpenedWindows
