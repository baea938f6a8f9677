#pragma once
// The follow-edits walk's parts: the edits, each made as a user makes it through the data
// window's named edits, and the fixture that opens a window, shows what it offers and says,
// opens the same window afresh on the same data with the same choices and lists every
// difference between the two.
//
// What is normalised, being no doing of the data: both windows are drawn at one size
// (Sweep::Copies), every random draw gives one number (a window draws as often as it is
// redrawn), the fresh window is refreshed once after its choices are made, as the open one is
// by the change (a model's partial F test compares with the fit before it), popups are paired
// by where they stand (tab page, then top to bottom, left to right), and a picture page that
// two fresh windows on the same data draw differently is not compared for that window kind
// (Unsteady). Window titles are not compared.
#include "AppHarness.h"
#include "WindowCopies.h"
#include "WindowSweep.h"

#include "common/BesideWait.h"
#include "common/CutWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "data/CutWindow.h"
#include "data/DataSheetView.h"
#include "model/SheetModel.h"
#include "windowkit/ReportBox.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QImage>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace FollowEdits {

// An edit of the data, made on the variable the window shows (its target).
struct Edit {
    std::string what;
    // Made before the window opens (none when empty), outside what is compared.
    std::function<void(DataWindow&)> prepare;
    std::function<void(DataWindow&, const QString& target)> make;
    // The target: this variable, else the window's first chosen categorical variable
    // (categorical) or its first chosen variable.
    QString fixed;
    bool categorical = false;
    // The edit may take the target out of the window's lists: the window may say so.
    bool takes = false;
};

// The sheet column (from 0) headed so; -1 for none.
inline int ColumnOf(const DataWindow& data, const QString& heading)
{
    const SheetModel& sheet = *data.Model().Sheet();
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        if (sheet.Heading(c) == heading) return c;
    return -1;
}

// The cells from (row, column) to (row, column) alone selected, as a click selects them.
inline void SelectOnly(DataWindow& data, int row, int column)
{
    data.DataBox()->selectionModel()->clearSelection();
    DataWindow::Access{data}.Select(row, column, row, column);
}

inline void TreatN(DataWindow& data, bool categorical)
{
    data.TreatColumnAs(ColumnOf(data, QStringLiteral("n")) + 1, categorical);
    data.TypesChanged();
}

// Every edit kind.
inline std::vector<Edit> Edits()
{
    return {
        {"Edit > Types making it categorical", {}, [](DataWindow& d, const QString&) { TreatN(d, true); }, "n", false, true},
        {"Edit > Types making it numeric", [](DataWindow& d) { TreatN(d, true); },
         [](DataWindow& d, const QString&) { TreatN(d, false); }, "n", false, true},
        {"Edit > Order reversing the levels", {},
         [](DataWindow& d, const QString& target) {
             const int k = d.Model().CategoricalID(target);
             ASSERT_GT(k, 0) << target.toStdString();
             const int levels = d.Model().Groups()[static_cast<std::size_t>(k)];
             std::vector<int> newLevel(static_cast<std::size_t>(levels) + 1, 0);
             std::vector<QString> labels(static_cast<std::size_t>(levels) + 1);
             for (int i = 1; i <= levels; ++i) {
                 newLevel[static_cast<std::size_t>(i)] = levels + 1 - i;
                 labels[static_cast<std::size_t>(levels + 1 - i)] = d.Model().Group()[static_cast<std::size_t>(k)].Name[static_cast<std::size_t>(i)];
             }
             d.ReorderLevels(k, newLevel, labels);
             d.UpdateChildren();
         },
         {}, true, false},
        {"a row inserted", {},
         [](DataWindow& d, const QString&) {
             SelectOnly(d, 2, 0);
             d.InsertRows();
         },
         {}, false, false},
        {"a row deleted", {},
         [](DataWindow& d, const QString&) {
             SelectOnly(d, 1, 0);
             d.DeleteRows();
         },
         {}, false, false},
        {"a column inserted left", {},
         [](DataWindow& d, const QString& target) {
             SelectOnly(d, 0, ColumnOf(d, target));
             d.InsertColumn();
         },
         {}, false, false},
        {"its column deleted", {},
         [](DataWindow& d, const QString& target) {
             SelectOnly(d, 0, ColumnOf(d, target));
             d.DeleteColumns();
         },
         {}, false, true},
        {"its heading renamed", {},
         [](DataWindow& d, const QString& target) { d.RenameColumnTo(ColumnOf(d, target), target + QStringLiteral("2")); },
         {}, false, false},
        {"a typed cell adding a level", {},
         [](DataWindow& d, const QString& target) { DataWindow::Access{d}.Edit(0, ColumnOf(d, target), QStringLiteral("new")); },
         {}, true, false},
    };
}

// What a window offers and shows: each popup's items and choice, each page's Copy (a
// slice window: its values, each with its tick), the texts of its labels in view and what
// the program said in message boxes meanwhile.
struct Popup {
    QStringList Items;
    QString Chosen;
};
struct Shown {
    std::vector<Popup> Popups;
    std::vector<QByteArray> Pages;
    QStringList Labels;
    QStringList Said;
};

// The variable the edit works on in the window: the first variable a popup has chosen that
// is (when categorical) a categorical one; else a variable of the table of that kind.
inline QString Target(const QWidget& window, const DataModel& model, const Edit& edit)
{
    if (!edit.fixed.isEmpty()) return edit.fixed;
    const SheetModel& sheet = *model.Sheet();
    for (const QComboBox* popup : window.findChildren<QComboBox*>()) {
        const QString chosen = popup->currentText();
        for (int c = 0; c < sheet.ColumnCount(); ++c)
            if (sheet.Heading(c) == chosen && (!edit.categorical || model.CategoricalID(chosen) > 0)) return chosen;
    }
    return edit.categorical ? QStringLiteral("g") : QStringLiteral("x");
}

// Whether one of the window's popups has the variable chosen.
inline bool Chooses(const QWidget& window, const QString& variable)
{
    for (const QComboBox* popup : window.findChildren<QComboBox*>())
        if (popup->currentText() == variable) return true;
    return false;
}

// The data window's slice window in view, if any.
inline QWidget* SliceWindow(const DataWindow& data)
{
    for (const QPointer<CutWindow>& window : data.Slices())
        if (window && window->isVisible()) return window.data();
    return nullptr;
}

// A page of the Copy is a picture (its size and pixels) rather than text.
inline bool Picture(const QByteArray& page)
{
    // "WIDTHxHEIGHT:" then the pixels, as Sweep::Copies gives a picture.
    const qsizetype colon = page.indexOf(':');
    if (colon < 3 || colon > 12) return false;
    const QList<QByteArray> size = page.left(colon).split('x');
    bool wide = false, high = false;
    return size.size() == 2 && size[0].toInt(&wide) > 0 && wide && size[1].toInt(&high) > 0 && high;
}

// A page's first line that differs from the other's, both shown, for the failure's text.
inline std::string FirstDifference(const QByteArray& seen, const QByteArray& fresh)
{
    if (Picture(seen) || Picture(fresh)) {
        // A picture: its size, then how many of its bytes differ.
        const qsizetype size = seen.indexOf(':');
        if (size < 0 || seen.left(size) != fresh.left(size))
            return "(picture " + seen.left(std::max<qsizetype>(size, 0)).toStdString() + " where afresh " +
                   fresh.left(std::max<qsizetype>(fresh.indexOf(':'), 0)).toStdString() + ")";
        qsizetype differ = 0;
        for (qsizetype i = 0; i < std::min(seen.size(), fresh.size()); ++i) differ += seen[i] != fresh[i];
        return "(picture, " + std::to_string(differ) + " bytes differ)";
    }
    const QList<QByteArray> a = seen.split('\n'), b = fresh.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("(none)");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("(none)");
        if (x != y)
            return "line " + std::to_string(i + 1) + " \"" + x.left(120).toStdString() + "\" where afresh \"" +
                   y.left(120).toStdString() + "\"";
    }
    return "";
}

inline std::string Listed(const QStringList& texts)
{
    const QString joined = texts.join(QStringLiteral("|"));
    return "[" + joined.left(200).toStdString() + "]";
}

// Whether the window says the variable is not in the data now (or, its type changed, not of
// the kind now), in its Copy, its labels or a message.
inline bool SaysGone(const Shown& shown, const QString& name)
{
    if (name.isEmpty()) return false;
    const QStringList sentences = {name + QStringLiteral(" is not in the data now."),
                                   name + QStringLiteral(" is not a categorical variable now."),
                                   name + QStringLiteral(" is not a numeric variable now.")};
    for (const QString& sentence : sentences) {
        const QByteArray bytes = sentence.toUtf8();
        for (const QByteArray& page : shown.Pages)
            if (page.contains(bytes)) return true;
        for (const QString& label : shown.Labels)
            if (label.contains(sentence)) return true;
        for (const QString& said : shown.Said)
            if (said.contains(sentence)) return true;
    }
    return false;
}

// Every difference between what the open window shows and what the fresh one does; none
// where the open window names the variable gone and offers the same others.
// Pages of a window kind that two fresh windows on the same data draw differently: a picture
// whose drawing depends on how often or how long it was drawn (a jitter walk that steps at
// every drawing, an animation), not on the data. Found by the first pair of a kind, then
// left out of its comparisons and named in the closing note.
using Unsteady = std::set<std::size_t>;

inline std::vector<std::string> Differences(const Shown& seen, const Shown& fresh, const QString& gone,
                                            const Unsteady& unsteady = {})
{
    std::vector<std::string> found;
    const bool named = SaysGone(seen, gone);
    if (seen.Popups.size() != fresh.Popups.size())
        found.push_back(std::to_string(seen.Popups.size()) + " popups where afresh " + std::to_string(fresh.Popups.size()));
    for (std::size_t p = 0; p < std::min(seen.Popups.size(), fresh.Popups.size()); ++p) {
        QStringList items = seen.Popups[p].Items;
        // A popup that follows the variable gone (its levels) has nothing to offer.
        if (named && !items.contains(gone)) continue;
        if (named) items.removeAll(gone);
        const std::string which = "popup " + std::to_string(p + 1);
        if (items != fresh.Popups[p].Items) found.push_back(which + " items " + Listed(items) + " where afresh " + Listed(fresh.Popups[p].Items));
        else if (seen.Popups[p].Chosen != fresh.Popups[p].Chosen && !(named && seen.Popups[p].Chosen == gone))
            found.push_back(which + " chose \"" + seen.Popups[p].Chosen.toStdString() + "\" where afresh \"" +
                            fresh.Popups[p].Chosen.toStdString() + "\"");
    }
    if (!named) {
        if (seen.Pages.size() != fresh.Pages.size())
            found.push_back(std::to_string(seen.Pages.size()) + " pages where afresh " + std::to_string(fresh.Pages.size()));
        for (std::size_t page = 0; page < std::min(seen.Pages.size(), fresh.Pages.size()); ++page)
            if (seen.Pages[page] != fresh.Pages[page] && !unsteady.contains(page))
                found.push_back("Copy page " + std::to_string(page + 1) + " " + FirstDifference(seen.Pages[page], fresh.Pages[page]));
        if (seen.Labels != fresh.Labels) found.push_back("labels " + Listed(seen.Labels) + " where afresh " + Listed(fresh.Labels));
        if (seen.Said != fresh.Said) found.push_back("message " + Listed(seen.Said) + " where afresh " + Listed(fresh.Said));
        if (!gone.isEmpty() && !found.empty())
            found.push_back("says nowhere \"" + gone.toStdString() + " is not in the data now.\"");
    }
    return found;
}

class Walk : public AppHarness {
protected:
    DataWindow* Data(const char* text)
    {
        DataWindow* data = ShowData(std::make_unique<DataWindow>());
        data->ImportData(QString::fromLatin1(text));
        Sweep::Settle();
        return data;
    }
    // The window the command opens on the data window (an analysis, a sheet or a slice
    // window), its work beside it shown; null when none opened.
    QWidget* Open(DataWindow* data, const CommandTable::Entry& entry)
    {
        said = messages.Sentences.size();
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        const QSet<QWidget*> before = Sweep::Windows();
        app.Dispatch(QString::fromLatin1(entry.name));
        Sweep::Settle();
        BesideWait::AllShown();
        for (QWidget* made : Sweep::Windows())
            if (!before.contains(made) && made->isVisible()) return made;
        return nullptr;
    }
    std::string Said() const
    {
        std::string text;
        for (std::size_t i = said; i < messages.Sentences.size(); ++i) text += (i > said ? " / " : "") + messages.Sentences[i];
        return text.empty() ? "greyed or nothing said" : text;
    }
    // The window in front, as a user brings it there: its data window first, then it.
    void Activate(QWidget& window, DataWindow& data)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(data.parentWidget())) frame.Area()->setActiveSubWindow(sub);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) frame.Area()->setActiveSubWindow(sub);
        else window.activateWindow();
        Sweep::Settle();
        BesideWait::AllShown();
    }
    void Undo(DataWindow& data)
    {
        app.ChangeFrontDataWindow(&data);
        app.RefreshMenus();
        app.Dispatch(QStringLiteral("EditUndo"));
        Sweep::Settle();
        BesideWait::AllShown();
    }

    // Every check box of the window's lists ticked, one at a time as a user ticks them (a
    // tick may rebuild its list, so the boxes are looked for again after each).
    static void TickEvery(QWidget& window)
    {
        Tick(window, [](const QString&) { return true; });
    }
    // The window's check boxes as `want` has them by name, where a box of that name is.
    static void Tick(QWidget& window, const std::function<std::optional<bool>(const QString&)>& want)
    {
        const QList<ReportBox*> boxes = window.findChildren<ReportBox*>();
        for (int b = 0; b < boxes.size(); ++b)
            for (int tries = 0; tries < 200; ++tries) {
                const QList<ReportBox*> now = window.findChildren<ReportBox*>();
                if (b >= now.size()) break;
                ReportBox* box = now[b];
                bool ticked = false;
                for (int row = 0; !ticked && row < std::min(box->rowCount(), 200); ++row)
                    for (int column = 0; !ticked && column < box->columnCount(); ++column) {
                        if (!box->CellCheckable(row, column) || !box->CellFlags(row, column).testFlag(Qt::ItemIsUserCheckable))
                            continue;
                        const std::optional<bool> on = want(BoxName(*box, row, column));
                        if (!on || *on == box->CellChecked(row, column)) continue;
                        box->Tick(row, column, *on);
                        Sweep::Settle();
                        ticked = true;
                    }
                if (!ticked) break;
            }
        if (auto* slice = qobject_cast<CutWindow*>(&window)) {
            CutWindow::Access access{*slice};
            for (int row = 0; row < access.Values().Count(); ++row) {
                const std::optional<bool> on = want(access.Values().Text(row));
                if (on && *on != access.Values().Ticked(access.Values().Number(row))) {
                    access.Tick(row, *on);
                    Sweep::Settle();
                }
            }
        }
        for (QListWidget* list : window.findChildren<QListWidget*>())
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                if (!(item->flags() & Qt::ItemIsUserCheckable)) continue;
                const std::optional<bool> on = want(item->text());
                if (on && *on != (item->checkState() == Qt::Checked)) {
                    item->setCheckState(*on ? Qt::Checked : Qt::Unchecked);
                    Sweep::Settle();
                }
            }
        BesideWait::AllShown();
    }
    static QString BoxName(const ReportBox& box, int row, int column)
    {
        QString name = box.CellText(row, column);
        if (name.isEmpty() && column + 1 < box.columnCount()) name = box.CellText(row, column + 1);
        return name;
    }
    // The ticks of the open window by name, to make in the fresh one.
    static std::map<QString, bool> Ticks(QWidget& window)
    {
        std::map<QString, bool> ticks;
        for (ReportBox* box : window.findChildren<ReportBox*>())
            for (int row = 0; row < std::min(box->rowCount(), 200); ++row)
                for (int column = 0; column < box->columnCount(); ++column)
                    if (box->CellCheckable(row, column)) ticks[BoxName(*box, row, column)] = box->CellChecked(row, column);
        if (auto* slice = qobject_cast<CutWindow*>(&window)) {
            CutWindow::Access access{*slice};
            for (int row = 0; row < access.Values().Count(); ++row)
                ticks[access.Values().Text(row)] = access.Values().Ticked(access.Values().Number(row));
        }
        for (QListWidget* list : window.findChildren<QListWidget*>())
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->flags() & Qt::ItemIsUserCheckable)
                    ticks[list->item(row)->text()] = list->item(row)->checkState() == Qt::Checked;
        return ticks;
    }
    // The fresh window's popups set to the open one's choices, in order, twice over (a
    // choice may refill a later popup, or an earlier one).
    static void ChooseAs(QWidget& fresh, const std::vector<Popup>& chosen)
    {
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t p = 0; p < chosen.size(); ++p) {
                const std::vector<QComboBox*> popups = InPlace(fresh);
                if (p >= popups.size()) break;
                QComboBox* popup = popups[p];
                if (popup->currentText() == chosen[p].Chosen) continue;
                const int item = popup->findText(chosen[p].Chosen, Qt::MatchExactly);
                if (item < 0) continue;
                popup->setCurrentIndex(item);
                Sweep::Settle();
                BesideWait::AllShown();
            }
    }
    // The window's popups in their places: by tab page, then top to bottom and left to
    // right (a window may move a popup to another page, which changes the order of its
    // children but not where a user sees it). The window is at the one size of the Copy.
    static std::vector<QComboBox*> InPlace(QWidget& window)
    {
        window.resize(700, 560);
        Sweep::Settle();
        std::vector<std::pair<std::vector<int>, QComboBox*>> placed;
        for (QComboBox* popup : window.findChildren<QComboBox*>()) {
            std::vector<int> key;
            for (QWidget* w = popup; w && w != &window; w = w->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) key.insert(key.begin(), stack->indexOf(w));
            const QPoint at = popup->mapTo(&window, QPoint(0, 0));
            key.push_back(at.y());
            key.push_back(at.x());
            placed.emplace_back(std::move(key), popup);
        }
        std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<QComboBox*> popups;
        for (const auto& [key, popup] : placed) popups.push_back(popup);
        return popups;
    }
    static std::vector<Popup> Popups(QWidget& window)
    {
        std::vector<Popup> popups;
        for (const QComboBox* popup : InPlace(window)) {
            Popup shown;
            for (int i = 0; i < popup->count(); ++i) shown.Items << popup->itemText(i);
            shown.Chosen = popup->currentText();
            popups.push_back(shown);
        }
        return popups;
    }
    // What the window shows; the message boxes counted from `from`.
    Shown Snapshot(QWidget& window, std::size_t from)
    {
        Shown shown;
        shown.Popups = Popups(window);
        if (auto* child = qobject_cast<ChildWindow*>(&window)) {
            shown.Pages = Sweep::Copies(*child);
        } else if (auto* slice = qobject_cast<CutWindow*>(&window)) {
            CutWindow::Access access{*slice};
            QByteArray values;
            for (int row = 0; row < access.Values().Count(); ++row)
                values += access.Values().ShownText(row).toUtf8() +
                          (access.Values().Ticked(access.Values().Number(row)) ? " ticked\n" : "\n");
            shown.Pages.push_back(values);
        }
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisibleTo(&window) && !label->text().isEmpty()) shown.Labels << label->text();
        for (std::size_t i = from; i < messages.Sentences.size(); ++i) shown.Said << QString::fromStdString(messages.Sentences[i]);
        return shown;
    }

    // Compares the open window, brought to the front, with the same window opened afresh
    // on its data with its choices; a difference is kept in `failures`. The fresh window is
    // closed and what its opening and closing left in the history undone.
    void Compare(const std::string& kind, const std::string& what, QWidget& open, DataWindow* data,
                 const CommandTable::Entry& entry, const QString& gone, Unsteady* unsteadyFound = nullptr)
    {
        const std::size_t from = messages.Sentences.size();
        Activate(open, *data);
        const Shown seen = Snapshot(open, from);
        const std::map<QString, bool> ticks = Ticks(open);
        const QPointer<QWidget> kept(&open);
        const int history = data->UndoStack().index();
        QWidget* fresh = Open(data, entry);
        ++pairs;
        std::vector<std::string> found;
        if (!fresh) {
            if (!SaysGone(seen, gone)) found.push_back("no fresh window opens (" + Said() + ")");
        } else {
            ChooseAs(*fresh, seen.Popups);
            Tick(*fresh, [&](const QString& name) -> std::optional<bool> {
                const auto it = ticks.find(name);
                if (it == ticks.end()) return std::nullopt;
                return it->second;
            });
            // Refreshed once, as a change of the data refreshes the open one: a model's
            // partial F test, which compares with the fit before, then has none in either.
            if (auto* child = qobject_cast<ChildWindow*>(fresh)) {
                child->UpdateWindow();
                Sweep::Settle();
                BesideWait::AllShown();
            }
            const Shown shownAfresh = Snapshot(*fresh, said);
            if (unsteadyFound)
                for (std::size_t page = 0; page < std::min(seen.Pages.size(), shownAfresh.Pages.size()); ++page)
                    if (Picture(seen.Pages[page]) && Picture(shownAfresh.Pages[page]) && seen.Pages[page] != shownAfresh.Pages[page])
                        unsteadyFound->insert(page);
            found = Differences(seen, shownAfresh, gone, unsteadyFound ? *unsteadyFound : unsteady);
            if (!found.empty() && qEnvironmentVariableIsSet("FOLLOW_EDITS_PICTURES")) Keep(kind + ", " + what, seen, shownAfresh);
            if (auto* child = qobject_cast<ChildWindow*>(fresh)) child->CloseWindow();
            else fresh->close();
            Sweep::Settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // A slice window's opening and closing are changes of the data: undone, so that
        // the next Undo is the edit's.
        for (int tries = 0; tries < 4 && data->UndoStack().index() > history; ++tries) data->Undo();
        Sweep::Settle();
        if (!kept) found.push_back("the window closed");
        if (found.empty()) return;
        std::string text = kind + ", " + what + ": ";
        for (std::size_t i = 0; i < found.size(); ++i) text += (i ? "; " : "") + found[i];
        failures.push_back(text);
    }

    // The differing pictures of both windows, as files in the folder the variable names, to
    // look at.
    static void Keep(const std::string& where, const Shown& seen, const Shown& fresh)
    {
        static int count = 0;
        const QString folder = qEnvironmentVariable("FOLLOW_EDITS_PICTURES");
        for (std::size_t page = 0; page < std::min(seen.Pages.size(), fresh.Pages.size()); ++page) {
            if (seen.Pages[page] == fresh.Pages[page]) continue;
            ++count;
            std::fprintf(stderr, "picture %d: %s, page %zu\n", count, where.c_str(), page + 1);
            for (const auto& [name, bytes] : {std::pair{"open", seen.Pages[page]}, std::pair{"fresh", fresh.Pages[page]}}) {
                const qsizetype colon = bytes.indexOf(':');
                const QList<QByteArray> size = bytes.left(colon).split('x');
                if (colon < 0 || size.size() != 2) continue;
                const QImage image(reinterpret_cast<const uchar*>(bytes.constData() + colon + 1), size[0].toInt(), size[1].toInt(),
                                   QImage::Format_ARGB32);
                image.save(QStringLiteral("%1/%2-%3.png").arg(folder).arg(count).arg(QString::fromLatin1(name)));
            }
        }
    }

    // Every window and data window closed, their edits dropped.
    void CloseAll()
    {
        messages.Answer = Platform::SaveAnswer::DontSave;
        for (QMdiSubWindow* sub : frame.Area()->subWindowList()) sub->close();
        for (QWidget* window : Sweep::Windows()) window->close();
        Sweep::Settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One number for every draw: a window draws as often as it is redrawn, which differs
    // between a window open through a change and one just opened.
    Platform::SequenceRandom random{{0.37}};
    std::size_t said = 0; // the message boxes shown before the last window opened
    int pairs = 0;
    Unsteady unsteady; // of the window kind walked now
    std::vector<std::string> failures;
    std::vector<std::string> skipped;
};

} // namespace FollowEdits
