// The document and its history under long random sequences of every named edit, with no
// window: after each run, Undo all the way gives back the opened state (and the file as
// opened), Redo all the way the end state, and every state on the way, at checkpoints,
// equals a document opened afresh from the same file that replays the same edits. A
// failure names the fixture, the seed and the step, so that the sequence can be replayed.
#include "document/CellEdit.h"
#include "document/ColumnWriteEdit.h"
#include "document/ColumnsEdit.h"
#include "document/CountsEdit.h"
#include "document/DataDocument.h"
#include "document/DocumentView.h"
#include "document/PlainView.h"
#include "document/RowsEdit.h"
#include "document/OrderEdit.h"
#include "document/SortEdit.h"
#include "document/TypesEdit.h"
#include "model/BuiltTable.h"
#include "model/CellColumn.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <QCryptographicHash>
#include <QObject>
#include <QtGlobal>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A document opened from a file's text, as File > Open builds and shows it.
struct OpenDocument {
    std::shared_ptr<DataDocument> Held;
    DataDocument& Doc;
    PlainView View{Doc};
    explicit OpenDocument(const QString& text) : Held(DataDocument::FromTable(BuiltTable::Build(TextImport::Read(text)).value())), Doc(*Held)
    {
        Doc.MarkSaved();
    }
};

// Everything Undo and Redo must bring back: the cells and headings and the text the file
// would hold as digests (a sheet of 100,000 rows is kept at every checkpoint), the rest as
// it stands.
struct Snapshot {
    QByteArray Cells;
    QByteArray Saved;
    std::vector<std::pair<bool, bool>> Types;
    std::vector<std::vector<QString>> Chosen;
    std::vector<std::vector<QString>> Levels;
    std::vector<SliceCondition> Slice;
    int Colour = 0;
    // The colour levels as a digest and the legend's key as it stands; the headings as the
    // sheet shows them (the counts column's marked).
    QByteArray ColourLevels;
    std::string ColourKey;
    std::vector<QString> ShownHeadings;
    // The counts column, and every row's count as the model carries it (empty without).
    int Counts = 0;
    std::vector<double> Counted;

    // The first part that differs, empty when none.
    std::string Differs(const Snapshot& other) const
    {
        std::string parts;
        auto differ = [&](bool same, const char* part) {
            if (!same) parts += parts.empty() ? part : std::string(", ") + part;
        };
        differ(Cells == other.Cells, "cells or headings");
        differ(Saved == other.Saved, "the file's text");
        differ(Types == other.Types, "types");
        differ(Chosen == other.Chosen, "chosen level orders");
        differ(Levels == other.Levels, "the model's level labels");
        differ(Slice == other.Slice, "slice conditions");
        differ(Colour == other.Colour, "colouring variable");
        differ(ColourLevels == other.ColourLevels && ColourKey == other.ColourKey, "colour levels or key");
        differ(ShownHeadings == other.ShownHeadings, "headings shown");
        differ(Counts == other.Counts && Counted == other.Counted, "counts");
        return parts;
    }
};

// The slice's conditions as a failure shows them.
std::string Describe(const std::vector<std::pair<bool, bool>>& types)
{
    std::string text = "types";
    for (const auto& [categorical, numeric] : types) text += std::string(" ") + (categorical ? "c" : "") + (numeric ? "n" : "");
    return text + "; ";
}

std::string Describe(const std::vector<SliceCondition>& slice)
{
    std::string text;
    for (const SliceCondition& condition : slice) {
        text += "[" + std::to_string(condition.Id) + " column " + std::to_string(condition.Column) + (condition.Every ? " every" : "");
        for (const QString& label : condition.Inside) text += " " + label.toStdString();
        text += "] ";
    }
    return text;
}

void AddField(QCryptographicHash& hash, const QString& text)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    hash.addData(QByteArrayView("\x1f", 1));
}

Snapshot Take(const DataDocument& doc)
{
    Snapshot s;
    const SheetModel& sheet = doc.Sheet();
    const DataModel& model = doc.Model();
    // Every cell with its heading; and the file as Save writes it: the headings and rows of
    // every column but the program's residuals, the only columns it leaves out.
    QCryptographicHash cells(QCryptographicHash::Sha256);
    QCryptographicHash saved(QCryptographicHash::Sha256);
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        const bool kept = !sheet.LeftOutOfFile(c);
        AddField(cells, sheet.Heading(c));
        cells.addData(QByteArrayView(kept ? "k" : "l", 1));
        if (kept) AddField(saved, sheet.Heading(c));
        for (int r = 0; r < sheet.RowCount(); ++r) {
            const QString text = sheet.Cell(r, c);
            AddField(cells, text);
            if (kept) AddField(saved, text);
        }
    }
    s.Cells = cells.result();
    s.Saved = saved.result();
    for (int c = 1; c <= sheet.ColumnCount(); ++c) {
        s.Types.emplace_back(model.IsCategoricalColumn(c), model.IsContinuousColumn(c));
        s.Chosen.push_back(doc.ChosenOrder(c));
    }
    for (std::size_t k = 1; k < model.Group().size() && k < model.Groups().size(); ++k) {
        const std::vector<QString>& names = model.Group()[k].Name;
        const auto levels = std::min<std::size_t>(static_cast<std::size_t>(std::max(model.Groups()[k], 0)), names.size() - 1);
        s.Levels.emplace_back(names.begin() + 1, names.begin() + 1 + static_cast<std::ptrdiff_t>(levels));
    }
    s.Slice = doc.SliceConditions();
    s.Colour = doc.ColourVariable();
    QCryptographicHash levels(QCryptographicHash::Sha256);
    const NumberColumn& colourLevels = model.ColourLevel();
    for (std::size_t j = 1; j < colourLevels.size(); ++j) {
        const double level = colourLevels[j];
        levels.addData(QByteArrayView(reinterpret_cast<const char*>(&level), sizeof level));
    }
    s.ColourLevels = levels.result();
    s.ColourKey = KeyText(doc.Colouring());
    for (int c = 0; c < sheet.ColumnCount(); ++c) s.ShownHeadings.push_back(sheet.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    s.Counts = doc.CountsColumn();
    for (int j = 1; model.Counted() && j <= model.Observations(); ++j) s.Counted.push_back(model.CountOf(j));
    return s;
}

// One edit with every choice made, so that a fresh document replays it exactly.
enum class Kind { Typed, Pasted, Sort, Types, Order, Slice, Colour, Write, Store, Residuals, InsertRows, DeleteRows, InsertColumn, DeleteColumns, Counts };
const char* KindName(Kind kind)
{
    static const char* const names[] = {"typed cell", "pasted cell", "sort", "types", "order", "slice", "colour", "write",
                                        "store", "residuals", "insert rows", "delete rows", "insert column", "delete columns",
                                        "counts"};
    return names[static_cast<int>(kind)];
}

struct Edit {
    Kind What = Kind::Typed;
    int Column = 0;
    int Row = 0;
    bool Flag = false;
    QString Text;
    std::vector<int> Numbers;
    std::vector<QString> Texts;
    std::vector<std::vector<QString>> Columns;
    std::vector<SliceCondition> Slice;
};

// A heading's column among those the program appended (ColumnWriter::Find), -1 for none.
int FindColumn(const DataDocument& doc, const QString& heading)
{
    const SheetModel& sheet = doc.Sheet();
    for (int c = std::max(doc.Model().OriginalVariables(), 0); c < sheet.ColumnCount(); ++c)
        if (sheet.Heading(c) == heading) return c;
    return -1;
}

WrittenColumn Written(const DataDocument& doc, int c, const QString& heading, std::vector<QString> cells, bool residuals)
{
    cells.resize(static_cast<std::size_t>(doc.Sheet().RowCount()));
    return {c, c < 0 ? heading : QString(), CellColumn::FromTexts(cells), residuals};
}

// The document-level calls each window operation ends in (src/data's DataWindow and
// ColumnWriter, src/edit's TypeWindow and OrderWindow), the view in the window's place.
void Carry(DataDocument& doc, DocumentView& view, const Edit& e)
{
    switch (e.What) {
    case Kind::Typed:
    case Kind::Pasted: CellEdit::Type(doc, view, e.Row, e.Column, e.Text); break;
    case Kind::Sort: SortEdit::Sort(doc, view, e.Column, e.Flag); break;
    case Kind::Types: TypesEdit::Treat(doc, view, {{e.Column, e.Flag}}); break;
    case Kind::Order: OrderEdit::Reorder(doc, view, e.Column, e.Numbers, e.Texts); break;
    case Kind::Slice: doc.ChangeSlice(e.Slice); break;
    case Kind::Colour: doc.ChangeColour(e.Column); break;
    case Kind::Write:
        ColumnWriteEdit::Write(doc, view, QStringLiteral("Write"),
                               {Written(doc, FindColumn(doc, e.Text), e.Text, e.Columns.front(), false)});
        break;
    case Kind::Store: {
        std::vector<WrittenColumn> written;
        for (std::size_t k = 0; k < e.Texts.size(); ++k)
            written.push_back(Written(doc, FindColumn(doc, e.Texts[k]), e.Texts[k], e.Columns[k], false));
        ColumnWriteEdit::Write(doc, view, QStringLiteral("Store"), std::move(written));
        break;
    }
    case Kind::Residuals: {
        const bool programs = e.Column < 0 || e.Column >= doc.Model().OriginalVariables();
        ColumnWriteEdit::Write(doc, view, QStringLiteral("Residuals"),
                               {Written(doc, e.Column, QStringLiteral("Residuals"), e.Columns.front(), programs)});
        break;
    }
    case Kind::InsertRows: RowsEdit::Insert(doc, view, e.Row, e.Column); break;
    case Kind::DeleteRows: RowsEdit::Delete(doc, view, e.Numbers); break;
    case Kind::InsertColumn: ColumnsEdit::Insert(doc, view, e.Column); break;
    case Kind::DeleteColumns: ColumnsEdit::Delete(doc, view, e.Numbers); break;
    case Kind::Counts: CountsEdit::Choose(doc, view, e.Column); break;
    }
}

// Columns that mix numbers and texts are drawn too: a column's kind hangs on its first
// cell that names one, which typed cells, sorts and inserted rows change without judging
// the column anew.
constexpr bool kMixedColumns = true;

// The edit kinds and how often each is drawn.
constexpr int kSorts = 10;
// Heavy kinds write or classify every row anew: on a large sheet they are drawn a quarter as
// often, so that the run stays within a minute in the sanitizer build.
struct Weighted {
    Kind What;
    int Weight;
    bool Heavy = false;
};
const Weighted kKinds[] = {
    {Kind::Typed, 14},         {Kind::Pasted, 4},           {Kind::Sort, kSorts, true}, {Kind::Types, 6},
    {Kind::Order, 8},          {Kind::Slice, 10},           {Kind::Colour, 8},          {Kind::Write, 5, true},
    {Kind::Store, 3, true},    {Kind::Residuals, 3, true},  {Kind::InsertRows, 6, true}, {Kind::DeleteRows, 6, true},
    {Kind::InsertColumn, 3, true}, {Kind::DeleteColumns, 3, true}, {Kind::Counts, 4},
};

class Draw {
public:
    explicit Draw(std::uint32_t seed) : rng_(seed) {}
    int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Coin() { return Below(2) == 1; }
    // A slice condition's name, as a slice window takes one: none taken twice in a run.
    int NextId() { return ++lastId_; }
    Kind Pick(bool large)
    {
        const auto weight = [large](const Weighted& w) { return large && w.Heavy && w.Weight > 0 ? std::max(1, w.Weight / 4) : w.Weight; };
        int total = 0;
        for (const Weighted& w : kKinds) total += weight(w);
        int at = Below(total);
        for (const Weighted& w : kKinds) {
            if (at < weight(w)) return w.What;
            at -= weight(w);
        }
        return Kind::Typed;
    }
    // A cell's text: a number, a label of a few, a missing value, or one the file must quote.
    QString Cell()
    {
        switch (Below(6)) {
        case 0: return QString::number(Below(2000) - 1000);
        case 1: return QString::number((Below(200000) - 100000) / 997.0, 'g', 12);
        case 2: return QStringLiteral("L%1").arg(Below(6));
        case 3: return {};
        case 4: return QStringLiteral("*");
        default: return QString::number(Below(5));
        }
    }
    // A cell that keeps its column of one kind: a number or a missing value in a numeric
    // column, a label or a missing value in another.
    QString CellOf(bool numeric)
    {
        switch (Below(5)) {
        case 0: return {};
        case 1: return numeric ? QStringLiteral("NA") : QStringLiteral("L%1").arg(Below(6));
        case 2: return numeric ? QString::number((Below(200000) - 100000) / 997.0, 'g', 12) : Pasted();
        default: return numeric ? QString::number(Below(2000) - 1000) : QStringLiteral("L%1").arg(Below(6));
        }
    }
    QString Pasted()
    {
        static const QString texts[] = {QStringLiteral("a, b"), QStringLiteral("say \"hi\""), QStringLiteral("two\tfields"),
                                        QStringLiteral("  padded "), QStringLiteral("line\nbreak"), QStringLiteral("{brace")};
        return texts[Below(6)];
    }
    std::vector<QString> Column(int rows)
    {
        std::vector<QString> cells(static_cast<std::size_t>(rows));
        const int kind = Below(3);
        for (QString& cell : cells)
            cell = kind == 0 ? QString::number(Below(1000) / 8.0)
                   : kind == 1 ? QStringLiteral("G%1").arg(Below(4))
                   : kMixedColumns ? Cell()
                               : CellOf(false);
        return cells;
    }

private:
    std::mt19937 rng_;
    int lastId_ = 1000;
};

// A new edit of that kind on the document as it stands; none when the kind has nothing to
// act on now.
std::optional<Edit> Make(Draw& draw, Kind kind, const DataDocument& doc)
{
    const SheetModel& sheet = doc.Sheet();
    const DataModel& model = doc.Model();
    const int rows = sheet.RowCount();
    const int columns = sheet.ColumnCount();
    Edit e;
    e.What = kind;
    switch (kind) {
    case Kind::Typed:
    case Kind::Pasted: {
        std::vector<int> editable;
        for (int c = 0; c < columns; ++c)
            if (sheet.Editable(c)) editable.push_back(c);
        if (editable.empty() || rows == 0) return std::nullopt;
        e.Column = editable[static_cast<std::size_t>(draw.Below(static_cast<int>(editable.size())))];
        e.Row = draw.Below(rows);
        const bool numeric = doc.Model().NumericOfColumn(e.Column + 1) > 0;
        if (kMixedColumns) e.Text = kind == Kind::Typed ? draw.Cell() : draw.Pasted();
        else e.Text = kind == Kind::Typed ? draw.CellOf(numeric) : numeric ? draw.CellOf(true) : draw.Pasted();
        return e;
    }
    case Kind::Sort:
        if (columns == 0) return std::nullopt;
        e.Column = draw.Below(columns);
        e.Flag = draw.Coin();
        return e;
    case Kind::Types: {
        std::vector<int> both;
        // The columns Edit > Types lists: those the cells allow to be of both kinds.
        for (int c = 1; c <= columns; ++c)
            if (model.CategoricalOfColumn(c) > 0 && model.NumericOfColumn(c) > 0) both.push_back(c);
        if (both.empty()) return std::nullopt;
        e.Column = both[static_cast<std::size_t>(draw.Below(static_cast<int>(both.size())))];
        e.Flag = draw.Coin();
        return e;
    }
    case Kind::Order: {
        std::vector<int> variables;
        for (int v = 1; v < static_cast<int>(model.Group().size()) && v < static_cast<int>(model.Groups().size()); ++v)
            if (model.Groups()[static_cast<std::size_t>(v)] >= 2) variables.push_back(v);
        if (variables.empty()) return std::nullopt;
        e.Column = variables[static_cast<std::size_t>(draw.Below(static_cast<int>(variables.size())))];
        const int levels = model.Groups()[static_cast<std::size_t>(e.Column)];
        const std::vector<QString>& names = model.Group()[static_cast<std::size_t>(e.Column)].Name;
        // Level old goes to place newLevel[old]: a random permutation, or one level moved.
        std::vector<int> order(static_cast<std::size_t>(levels));
        std::iota(order.begin(), order.end(), 1);
        if (levels > 40 || draw.Coin()) {
            const int from = draw.Below(levels);
            const int to = draw.Below(levels);
            const int moved = order[static_cast<std::size_t>(from)];
            order.erase(order.begin() + from);
            order.insert(order.begin() + to, moved);
        } else {
            for (int i = levels - 1; i > 0; --i) std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(draw.Below(i + 1))]);
        }
        e.Numbers.assign(static_cast<std::size_t>(levels) + 1, 0);
        e.Texts.assign(static_cast<std::size_t>(levels) + 1, QString());
        for (int place = 1; place <= levels; ++place) {
            const int old = order[static_cast<std::size_t>(place - 1)];
            e.Numbers[static_cast<std::size_t>(old)] = place;
            e.Texts[static_cast<std::size_t>(place)] = names[static_cast<std::size_t>(old)];
        }
        return e;
    }
    case Kind::Slice: {
        e.Slice = doc.SliceConditions();
        const int choice = draw.Below(e.Slice.empty() ? 1 : 4);
        if (choice == 0) {
            // A condition added as a slice window adds it, with some labels ticked.
            SliceCondition condition;
            condition.Id = draw.NextId();
            condition.Column = doc.FirstSliceColumn();
            e.Slice.push_back(condition);
        } else if (choice == 1) {
            e.Slice.erase(e.Slice.begin() + draw.Below(static_cast<int>(e.Slice.size())));
            return e;
        }
        SliceCondition& condition = e.Slice[static_cast<std::size_t>(draw.Below(static_cast<int>(e.Slice.size())))];
        std::vector<int> categorical;
        for (int c = 1; c <= columns; ++c)
            if (model.IsCategoricalColumn(c)) categorical.push_back(c);
        if (choice == 3 && !categorical.empty())
            condition.Column = categorical[static_cast<std::size_t>(draw.Below(static_cast<int>(categorical.size())))];
        const TextIndex labels = *doc.SliceLabels(condition.Column);
        condition.Every = draw.Below(5) == 0;
        condition.Inside.clear();
        if (!condition.Every)
            for (int i = 1; i <= labels.Size(); ++i)
                if (draw.Below(3) != 0) condition.Inside.push_back(labels.Texts()[static_cast<std::size_t>(i)]);
        return e;
    }
    case Kind::Colour: e.Column = draw.Below(static_cast<int>(model.Variable().size())); return e;
    case Kind::Counts: e.Column = draw.Below(columns + 1); return e; // a column refused changes nothing
    case Kind::Write:
        e.Text = QStringLiteral("W%1").arg(draw.Below(3));
        e.Columns.push_back(draw.Column(rows));
        return e;
    case Kind::Store:
        e.Texts = {QStringLiteral("S%1").arg(draw.Below(2)), QStringLiteral("S%1").arg(2 + draw.Below(2))};
        e.Columns = {draw.Column(rows), draw.Column(rows)};
        return e;
    case Kind::Residuals: {
        e.Column = -1;
        for (int c = std::max(model.OriginalVariables(), 0); c < columns; ++c)
            if (sheet.Heading(c) == QStringLiteral("Residuals")) e.Column = c;
        std::vector<QString> cells(static_cast<std::size_t>(rows));
        for (QString& cell : cells) cell = QString::number((draw.Below(20001) - 10000) / 1000.0);
        e.Columns.push_back(std::move(cells));
        return e;
    }
    case Kind::InsertRows:
        e.Row = draw.Below(rows + 1);
        e.Column = 1 + draw.Below(3);
        return e;
    case Kind::DeleteRows: {
        if (rows <= 2) return std::nullopt;
        const int count = 1 + draw.Below(3);
        for (int i = 0; i < count; ++i) e.Numbers.push_back(draw.Below(rows));
        return e;
    }
    case Kind::InsertColumn:
        if (columns >= 12) return std::nullopt;
        e.Column = draw.Below(columns + 1);
        return e;
    case Kind::DeleteColumns:
        if (columns <= 2) return std::nullopt;
        e.Numbers.push_back(draw.Below(columns));
        if (draw.Coin()) e.Numbers.push_back(draw.Below(columns));
        return e;
    }
    return std::nullopt;
}

// ---- The three fixtures, made here ----
QString Csv(int rows, const std::function<QString(int row, int column)>& cell, const QStringList& headings)
{
    QString text = headings.join(u',') + u'\n';
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < headings.size(); ++c) {
            if (c > 0) text += u',';
            text += cell(r, c);
        }
        text += u'\n';
    }
    return text;
}

QString WithMissing()
{
    return Csv(
        60,
        [](int r, int c) -> QString {
            if ((r * 7 + c * 3) % 9 == 0) return {};
            switch (c) {
            case 0: return QString::number((r * 37) % 101 / 4.0);
            case 1: return QStringLiteral("grp%1").arg((r * 5) % 4);
            case 2: return QString::number(r % 3);
            default: return QString::number((r * 13) % 17 - 8);
            }
        },
        {QStringLiteral("Weight"), QStringLiteral("Group"), QStringLiteral("Dose"), QStringLiteral("Change")});
}

QString ManyLevels()
{
    return Csv(
        400,
        [](int r, int c) -> QString {
            switch (c) {
            case 0: return QStringLiteral("id%1").arg((r * 31) % 250, 3, 10, QChar(u'0'));
            case 1: return QString::number((r * 11) % 97 * 1.5);
            default: return QStringLiteral("k%1").arg(r % 5);
            }
        },
        {QStringLiteral("Subject"), QStringLiteral("Score"), QStringLiteral("Class")});
}

QString Large()
{
    return Csv(
        100000,
        [](int r, int c) -> QString {
            switch (c) {
            case 0: return QString::number((r * 7919) % 100003 / 10.0);
            case 1: return QStringLiteral("s%1").arg((r * 13) % 6);
            default: return QString::number(r % 4);
            }
        },
        {QStringLiteral("Value"), QStringLiteral("Site"), QStringLiteral("Arm")});
}

struct Run {
    const char* Name;
    QString (*Text)();
    std::uint32_t Seed;
    int Edits;
    int Every;      // the spacing of the checkpoints, where a fresh document replays the edits
    bool KeepEach;  // a snapshot kept after every edit (else at the checkpoints), met by Undo and Redo
    bool Large;     // heavy kinds drawn less often
    // The slice's levels counted as a window counts them beside itself: each count lands
    // at once or only when the document must be whole (half the edits drawn, every Undo and
    // Redo), so that later edits, Undo and Redo meet a count still to land.
    bool Deferred = false;
};

void RunSequence(const Run& run)
{
    const auto started = std::chrono::steady_clock::now();
    const QString text = run.Text();
    // DOCUMENT_PROPERTY_SEED replays (or tries) another sequence.
    const std::uint32_t seed = qEnvironmentVariableIsSet("DOCUMENT_PROPERTY_SEED")
                                   ? static_cast<std::uint32_t>(qEnvironmentVariableIntValue("DOCUMENT_PROPERTY_SEED"))
                                   : run.Seed;
    const std::string where = std::string(run.Name) + " seed " + std::to_string(seed);
    OpenDocument live(text);
    DataDocument& doc = live.Doc;
    const Snapshot opened = Take(doc);
    Draw draw(seed);
    live.View.DeferCounts(run.Deferred);
    // The count still to land lands: the document is whole.
    const auto whole = [&] {
        while (live.View.Land()) {}
        ASSERT_FALSE(doc.Counting()) << where;
    };
    // Once a change is whole the view has been shown the colouring as it stands: a data
    // window's legend never shows a key the document no longer has.
    const auto legendFollows = [&](const std::string& after) {
        if (doc.Counting()) return;
        EXPECT_EQ(live.View.ShownKey(), KeyText(doc.Colouring())) << where << ": after " << after;
    };

    std::vector<Edit> edits;
    std::vector<int> recordedAfter; // the history's count after each edit
    std::vector<std::pair<int, Snapshot>> kept{{0, opened}}; // by history index
    int counts[std::size(kKinds)] = {};
    double spent[std::size(kKinds)] = {};
    while (static_cast<int>(edits.size()) < run.Edits) {
        const Kind kind = draw.Pick(run.Large);
        std::optional<Edit> e = Make(draw, kind, doc);
        if (!e) continue;
        const auto t0 = std::chrono::steady_clock::now();
        Carry(doc, live.View, *e);
        if (run.Deferred && draw.Below(2) == 0) whole();
        legendFollows(std::string("edit ") + std::to_string(edits.size() + 1) + " (" + KindName(kind) + ")");
        spent[static_cast<int>(kind)] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        edits.push_back(std::move(*e));
        ++counts[static_cast<int>(kind)];
        const int recorded = doc.History().count();
        ASSERT_EQ(doc.History().index(), recorded) << where;
        // An edit the history does not keep changed nothing that Undo would have to bring back.
        if (run.KeepEach && !recordedAfter.empty() && recorded == recordedAfter.back() && kept.back().first == recorded) {
            whole();
            const Snapshot now = Take(doc);
            ASSERT_EQ(now.Differs(kept.back().second), "") << where << ": edit " << edits.size() << " ("
                << KindName(edits.back().What) << ") kept nothing; slice " << Describe(now.Slice) << "against "
                << Describe(kept.back().second.Slice);
        }
        recordedAfter.push_back(recorded);
        const int step = static_cast<int>(edits.size());
        const bool checkpoint = step % run.Every == 0 || step == run.Edits;
        if (run.KeepEach && !checkpoint && kept.back().first != recorded) {
            whole();
            kept.emplace_back(recorded, Take(doc));
        }
        if (checkpoint) {
            whole();
            const Snapshot now = Take(doc);
            // A fresh document that replays the same edits from the file stands where this one does.
            OpenDocument fresh(text);
            for (const Edit& again : edits) Carry(fresh.Doc, fresh.View, again);
            const std::string differs = now.Differs(Take(fresh.Doc));
            ASSERT_EQ(differs, "") << where << ": after edit " << step << " (" << KindName(edits.back().What) << ")";
            if (kept.back().first != recorded) kept.emplace_back(recorded, now);
        }
    }
    // Nothing let go: the history's byte bound kept every step of the run.
    const int recorded = doc.History().count();
    int changed = 0;
    for (std::size_t i = 0; i < recordedAfter.size(); ++i)
        if (recordedAfter[i] != (i == 0 ? 0 : recordedAfter[i - 1])) ++changed;
    EXPECT_EQ(recorded, changed) << where << ": the history let go of steps";
    whole();
    const Snapshot end = Take(doc);

    const auto undoing = std::chrono::steady_clock::now();
    // Undo all the way, each checkpoint's state met on the way back.
    auto next = kept.rbegin();
    while (true) {
        while (next != kept.rend() && next->first > doc.History().index()) ++next;
        if (next != kept.rend() && next->first == doc.History().index()) {
            whole();
            const Snapshot now = Take(doc);
            ASSERT_EQ(now.Differs(next->second), "") << where << ": undone to history step " << next->first << " ("
                                                     << doc.History().text(next->first).toStdString() << " undone last); slice "
                                                     << Describe(now.Slice) << Describe(now.Types) << "against "
                                                     << Describe(next->second.Slice) << Describe(next->second.Types);
        }
        if (!doc.Undo()) break;
        legendFollows("an Undo to step " + std::to_string(doc.History().index()));
    }
    ASSERT_EQ(doc.History().index(), 0) << where;
    whole();
    EXPECT_EQ(Take(doc).Differs(opened), "") << where << ": undone to the start";
    EXPECT_FALSE(doc.Unsaved()) << where << ": the file as opened";

    const auto redoing = std::chrono::steady_clock::now();
    // Redo all the way, each checkpoint met on the way forward.
    auto ahead = kept.begin();
    while (true) {
        while (ahead != kept.end() && ahead->first < doc.History().index()) ++ahead;
        if (ahead != kept.end() && ahead->first == doc.History().index()) {
            whole();
            ASSERT_EQ(Take(doc).Differs(ahead->second), "") << where << ": redone to history step " << ahead->first;
        }
        if (!doc.Redo()) break;
        legendFollows("a Redo to step " + std::to_string(doc.History().index()));
    }
    ASSERT_EQ(doc.History().index(), recorded) << where;
    whole();
    EXPECT_EQ(Take(doc).Differs(end), "") << where << ": redone to the end";

    const auto ended = std::chrono::steady_clock::now();
    const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
    std::printf("%s: %d rows, %d edits (%d in the history), %.1f s (edits and replays %.1f, Undo %.1f, Redo %.1f);", run.Name,
                doc.Sheet().RowCount(), run.Edits, recorded, seconds(started, ended), seconds(started, undoing),
                seconds(undoing, redoing), seconds(redoing, ended));
    for (std::size_t k = 0; k < std::size(kKinds); ++k) std::printf(" %s %d (%.2f s),", KindName(kKinds[k].What), counts[k], spent[k]);
    std::printf("\n");
}

} // namespace

TEST(DocumentProperty, MissingValues) { RunSequence({"missing values", WithMissing, 20261216u, 600, 25, true, false}); }

TEST(DocumentProperty, ManyLevels) { RunSequence({"many levels", ManyLevels, 77031u, 600, 25, true, false}); }

TEST(DocumentProperty, HundredThousandRows) { RunSequence({"100,000 rows", Large, 4242u, 500, 500, false, true}); }

TEST(DocumentProperty, SlicesCountedBeside)
{
    RunSequence({"many levels, counted beside", ManyLevels, 5150u, 600, 25, true, false, true});
}
