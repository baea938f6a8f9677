/*
 * Converts a regression window's terms list to JSON and back. Of writes the constant's tick, the
 * rows and the reference levels; Take rebuilds rows and references from such a value and hands
 * them to the panel's Restore, which reports the terms it could not keep. Columns are written by
 * heading and place rather than by number, so a value can still find its variables after columns
 * have moved. Both directions share the keys below, and each OfX function has a reader that must
 * accept what it writes.
 */
#include "analyses/TermChoices.h"

#include "analyses/ModelTermList.h"
#include "analyses/TermListPanel.h"
#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "windowkit/WindowChoices.h"

#include <QJsonArray>

#include <algorithm>
#include <utility>

// The keys and helpers live in the namespace, so that no other file of a unity batch meets them.
namespace TermChoices {
namespace {

// A changed spelling makes values written earlier read as if the key were absent, which for most
// keys means a default and no message.
const QString kConstant = QStringLiteral("constant");
const QString kRows = QStringLiteral("rows");
const QString kReferences = QStringLiteral("references");
const QString kVariable = QStringLiteral("variable");
const QString kLevel = QStringLiteral("level");
const QString kFactors = QStringLiteral("factors");
const QString kText = QStringLiteral("text");
const QString kTicked = QStringLiteral("ticked");
const QString kValue = QStringLiteral("value");

using Arrays::At;

// A factor's variable is kept as a popup's is (WindowChoices::Variable): by its heading and,
// where columns share it, by its place among the columns of that heading.
const QString kHeading = QStringLiteral("heading");
const QString kAmong = QStringLiteral("among");

// Columns count from 1 and come out in ascending order, which is what gives a place among equal
// headings its meaning. Headings must match exactly, letter case included.
std::vector<int> ColumnsHeaded(const DataModel& data, const QString& heading)
{
    std::vector<int> columns;
    for (int c = 1; c <= UBound(data.Variable()); ++c)
        if (data.Variable()[At(c)] == heading) columns.push_back(c);
    return columns;
}

// Column c while it still holds the heading the factor was made with; else the heading
// alone (its column deleted or renamed since).
QJsonObject OfColumn(const DataModel& data, int column, const QString& heading)
{
    QJsonObject variable{{kHeading, heading}};
    if (column < 1 || column > UBound(data.Variable()) || data.Variable()[At(column)] != heading) return variable;
    const std::vector<int> headed = ColumnsHeaded(data, heading);
    // The place is found from 0 and written from 1, and only when it is not the first. With "x"
    // heading columns 2 and 5, column 5 is written with 2 and column 2 with no place at all.
    if (const auto place = std::find(headed.begin(), headed.end(), column) - headed.begin(); place > 0)
        variable.insert(kAmong, static_cast<int>(place) + 1);
    return variable;
}

// The column the value names now; 0 when no column has that heading, or fewer than its place.
int ColumnOf(const DataModel& data, const QJsonValue& variable)
{
    const QJsonValue among = variable.toObject().value(kAmong);
    // A value without a place means the first column of that heading, matching what OfColumn
    // leaves out.
    const std::optional<int> place =
        among.isUndefined() ? std::optional<int>(1) : WindowChoices::WholeIn(among, 1, 1 << 30);
    const std::vector<int> headed = ColumnsHeaded(data, WindowChoices::HeadingOf(variable));
    // With "x" heading columns 2 and 5, place 2 reads headed[1] and gives column 5; place 3
    // exceeds the two found and gives 0.
    return place && *place <= static_cast<int>(headed.size()) ? headed[At(*place - 1)] : 0;
}

// A factor: its variable, and for an indicator its level.
QJsonObject OfFactor(const TermFactor& factor, const DataModel& data)
{
    QJsonObject choice{{kVariable, OfColumn(data, factor.Column, factor.Heading)}};
    // The presence of the level is what marks an indicator when FactorOf reads the value back, so
    // it must not be written for a continuous variable.
    if (factor.Categorical) choice.insert(kLevel, factor.Level);
    return choice;
}

TermFactor FactorOf(const QJsonObject& choice, const DataModel& data)
{
    const QJsonValue variable = choice.value(kVariable);
    // The heading is kept even when the column comes out as 0, so the factor still says which
    // variable it meant.
    return {ColumnOf(data, variable), WindowChoices::HeadingOf(variable), choice.value(kLevel).isString(),
            choice.value(kLevel).toString()};
}

// Rows other than composed ones must have at least one factor, since the first is read unchecked.
// The constant has none and is handled by Of, never here.
QJsonObject OfRow(const ModelTermRow& row, const DataModel& data)
{
    QJsonObject choice;
    if (row.Kind == TermKind::Composed) {
        choice = {{kFactors, OfFactors(row.Factors, data)}, {kText, row.Text}};
    } else {
        choice = OfFactor(row.Factors.front(), data);
        // Written only when the user typed it: RowOf takes a string under this key as the sign
        // that the value was typed.
        if (row.Typed) choice.insert(kValue, row.Value);
    }
    // An unticked row leaves the key out, which RowOf reads as false.
    if (row.Ticked) choice.insert(kTicked, true);
    return choice;
}

ModelTermRow RowOf(const QJsonObject& choice, const DataModel& data)
{
    ModelTermRow row;
    // The factors key alone separates a composed row from a single-factor one, even if its array
    // is empty.
    if (choice.contains(kFactors)) {
        row.Kind = TermKind::Composed;
        row.Factors = FactorsOf(choice.value(kFactors), data);
        row.Text = choice.value(kText).toString();
    } else {
        row.Factors = {FactorOf(choice, data)};
        // No kind is stored; it follows from the factor. A variable headed "dose" alone gives a
        // Variable row, and with the level "high" an Indicator row.
        row.Kind = row.Factors.front().Categorical ? TermKind::Indicator : TermKind::Variable;
        row.Typed = choice.value(kValue).isString();
        row.Value = choice.value(kValue).toString();
    }
    row.Ticked = choice.value(kTicked).toBool();
    return row;
}

} // namespace

QJsonValue OfFactors(const std::vector<TermFactor>& factors, const DataModel& data)
{
    QJsonArray choice;
    for (const TermFactor& factor : factors) choice.append(OfFactor(factor, data));
    return choice;
}

std::vector<TermFactor> FactorsOf(const QJsonValue& choice, const DataModel& data)
{
    std::vector<TermFactor> factors;
    // Factors keep their order and none is dropped, even one whose column is gone. A value that is
    // not an array gives no factors.
    for (const QJsonValue& factor : choice.toArray()) factors.push_back(FactorOf(factor.toObject(), data));
    return factors;
}

QJsonObject Of(const ModelTermList& terms, const DataModel& data)
{
    QJsonArray rows;
    // Row 0 is the constant, saved by its tick alone, so a list of 4 rows writes rows 1 to 3 here.
    for (int r = 1; r < terms.Count(); ++r) rows.append(OfRow(terms.Row(r), data));
    // Absent rows follow in the same form, so nothing in the saved value tells them from the
    // listed ones.
    for (const ModelTermRow& row : terms.Absent()) rows.append(OfRow(row, data));
    QJsonArray references;
    // A reference is written through its column's present heading, so one whose column number is
    // out of range is left out.
    for (const auto& [column, label] : terms.References())
        if (column >= 1 && column <= UBound(data.Variable()))
            references.append(
                QJsonObject{{kVariable, OfColumn(data, column, data.Variable()[At(column)])}, {kLevel, label}});
    // An empty list has no row 0 to ask and is written with the constant unticked.
    return {{kConstant, terms.Count() > 0 && terms.Row(0).Ticked}, {kRows, rows}, {kReferences, references}};
}

QStringList Take(TermListPanel& panel, const DataModel& data, int responseColumn, const QJsonValue& choices,
                 const QString& window)
{
    // Only a value that is not an object leaves the list alone. An empty object is still taken: it
    // gives an unticked constant, no other rows and no references.
    if (!choices.isObject()) return {};
    const QJsonObject saved = choices.toObject();
    std::vector<ModelTermRow> rows;
    // The constant must come first, because Of treats row 0 as the constant.
    rows.push_back({QStringLiteral("Constant"), TermKind::Constant, {}, {}, QStringLiteral("1"), 1.0});
    rows.front().Ticked = saved.value(kConstant).toBool();
    for (const QJsonValue& row : saved.value(kRows).toArray()) rows.push_back(RowOf(row.toObject(), data));
    std::vector<std::pair<int, QString>> references;
    // A reference whose column can no longer be found is dropped without a message, whereas rows
    // in the same state are still passed to Restore.
    for (const QJsonValue& reference : saved.value(kReferences).toArray())
        if (const int column = ColumnOf(data, reference.toObject().value(kVariable)); column >= 1)
            references.emplace_back(column, reference.toObject().value(kLevel).toString());
    QStringList missed;
    for (const QString& term : panel.Restore(data, responseColumn, std::move(rows), std::move(references)))
        missed << WindowChoices::NotTaken(window, QStringLiteral("the term %1 is not in the list now").arg(term));
    return missed;
}

} // namespace TermChoices
