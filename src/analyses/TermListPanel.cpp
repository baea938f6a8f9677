/*
 * Keeps a list box of model terms in step with a ModelTermList, which holds the state while the
 * box displays it. Whole redraws go through Show, which blocks the box's signals so that they do
 * not come back as user edits. A tick, an exchanged level or an added term is recorded in the term
 * list first, then clears built_ and raises Changed, so a handler reads the new terms. built_ is
 * the key of the last Build and lets one Follow with the same key return early.
 */
#include "analyses/TermListPanel.h"

#include "analyses/TermListBox.h"
#include "platform/Platform.h"
#include "windowkit/ReportTable.h"
#include "windowkit/WhyGreyed.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

#include <utility>


TermListPanel::TermListPanel(QWidget* window, Constant constant, std::function<const DataModel*()> data)
    : QObject(window), constant_(constant), data_(std::move(data))
{
    box_ = new TermListBox({QStringLiteral("Variable"), QStringLiteral("Estimate")}, QStringLiteral("66%,33%"), window);
    add_ = new QPushButton(QStringLiteral("Add Term"), window);
    ShowAddCaption();
    QObject::connect(box_, &ReportBox::CellChanged, this, &TermListPanel::CellChanged);
    box_->OnCellClick([this](int row, int column) { return CellClick(row, column); });
    QObject::connect(box_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TermListPanel::ShowAddCaption);
    QObject::connect(add_, &QPushButton::clicked, this, &TermListPanel::AddTerm);
}

void TermListPanel::Build(const DataModel& data, int responseColumn, std::uint64_t revision)
{
    terms_.Build(data, responseColumn);
    // Row 0 is the constant. It gets no check box in this mode, so this tick is what brings it
    // into TickedTerms.
    if (constant_ == Constant::Always) terms_.SetTicked(0, true);
    lost_.clear();
    Show();
    built_.emplace(revision, responseColumn);
}

void TermListPanel::Follow(const DataModel& data, int responseColumn, std::uint64_t revision)
{
    // The exchange empties built_ whatever the comparison gives, so one Build excuses a single
    // Follow: after a Build at revision 7 for column 2, the first Follow(7, 2) returns and a
    // second one makes the rows again.
    if (std::exchange(built_, std::nullopt) == std::pair{revision, responseColumn}) return;
    ShowKept(terms_.Follow(data, responseColumn));
}

std::vector<QString> TermListPanel::Restore(const DataModel& data, int responseColumn, std::vector<ModelTermRow> rows,
                                            std::vector<std::pair<int, QString>> references)
{
    // Restored choices can differ from what Build left, so the next Follow must not be skipped.
    built_.reset();
    std::vector<QString> lost = terms_.Restore(data, responseColumn, std::move(rows), std::move(references));
    ShowKept(lost);
    return lost;
}

void TermListPanel::ShowKept(const std::vector<QString>& lost)
{
    if (constant_ == Constant::Always) terms_.SetTicked(0, true);
    QStringList names;
    for (const QString& text : lost) names << text;
    lost_ = names.isEmpty() ? QString()
                            : QStringLiteral("No longer in the list after the data changed, so not fitted: %1.")
                                  .arg(names.join(QStringLiteral(", ")));
    Show();
}

void TermListPanel::Show()
{
    const QSignalBlocker quiet(box_);
    ReportTable table;
    for (int r = 0; r < terms_.Count(); ++r) {
        const int row = table.AddRow(terms_.Row(r).Text);
        if (r > 0 || constant_ == Constant::Chosen) table.CellCheck(row, 0, terms_.Row(r).Ticked);
    }
    // Below the terms, the variables left out, each in a sentence: no term, never chosen.
    for (const QString& sentence : terms_.LeftOut()) table.AddRow(sentence);
    if (!lost_.isEmpty()) table.AddRow(lost_);
    box_->Show(table);
    // The sentences come after the terms and are enabled only, so the user cannot tick, edit or
    // select them as factors.
    for (int r = terms_.Count(); r < box_->rowCount(); ++r)
        for (int c = 0; c < box_->columnCount(); ++c)
            box_->SetCellFlags(r, c, Qt::ItemIsEnabled);
    if (constant_ == Constant::Always && box_->rowCount() > 0)
        box_->SetCellFlags(0, 0, box_->CellFlags(0, 0) & ~Qt::ItemIsUserCheckable);
    ShowAddCaption();
}

std::vector<FactorTerm> TermListPanel::TickedTerms() const
{
    std::vector<FactorTerm> terms;
    for (int r = 0; r < terms_.Count(); ++r)
        if (terms_.Row(r).Ticked) terms.push_back(terms_.Term(r));
    return terms;
}

void TermListPanel::ShowEstimates(const std::vector<QString>& byRow)
{
    const QSignalBlocker quiet(box_);
    box_->WriteColumn(1, byRow, Qt::AlignRight | Qt::AlignVCenter);
}

void TermListPanel::SetValue(int r, const QString& text)
{
    terms_.SetValue(r, text);
    terms_.UpdateComposedValues();
}

bool TermListPanel::ToggleIndicator(int r)
{
    if (!terms_.ToggleIndicator(r)) return false;
    terms_.UpdateComposedValues();
    return true;
}

void TermListPanel::CellChanged(int row, int column)
{
    // Rows from Count() on are sentences without a term, and column 1 holds estimates; neither
    // carries a tick.
    if (column != 0 || row < 0 || row >= terms_.Count()) return;
    if (row == 0 && constant_ == Constant::Always) return;
    const bool ticked = box_->CellChecked(row, column);
    if (terms_.Row(row).Ticked == ticked) return; // a text written, not a tick
    terms_.SetTicked(row, ticked);
    built_.reset();
    emit Changed();
}

bool TermListPanel::CellClick(int row, int column)
{
    const DataModel* data = data_ ? data_() : nullptr;
    if (column != 0 || !Platform::Modifiers().Option || !data) return false;
    if (!terms_.SwapLevel(*data, row)) return false;
    {
        // Only this cell is rewritten, under the blocker so that the new text does not raise
        // CellChanged.
        const QSignalBlocker quiet(box_);
        box_->SetCellText(row, 0, terms_.Row(row).Text);
    }
    built_.reset();
    emit Changed();
    return false; // the list goes on to select the row, and to toggle a clicked check box
}

void TermListPanel::ShowAddCaption()
{
    // One factor means a square and two an interaction; any other count gives the button the
    // reason text instead of an empty one.
    const int factors = static_cast<int>(ModelTermList::Factors(box_->SelectedRows()).size());
    add_->setText(ModelTermList::AddCaption(factors));
    WhyGreyed::Set(*add_, factors == 1 || factors == 2
                              ? QString()
                              : QStringLiteral("Select one row to add its square, or two rows to add their interaction"));
}

void TermListPanel::AddTerm()
{
    if (!terms_.Compose(ModelTermList::Factors(box_->SelectedRows()))) return;
    // The new row must be in the box before Changed, since the window answers with a refit that
    // writes estimates beside the rows.
    Show();
    built_.reset();
    emit Changed();
}
