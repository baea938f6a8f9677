/*
 * Splits a numeric variable in two at a value picked on a slider, shows the counts on either side
 * and writes the outcome as a Yes/No column. A change of variable or a refresh runs GetData,
 * SplitPoints and ShowSplit in that order, each building on the one before through X and Grid;
 * moving the slider runs ShowSplit alone. The slider holds a position on the grid, not a value,
 * and Grid translates it for both the labels and Act. The counts come from X, the values in the
 * current slice, while Act computes its column over all observations of the data.
 */
#include "edit/SplitWindow.h"

#include "data/ColumnWriter.h"
#include "data/DataSource.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "platform/Platform.h"
#include "windowkit/Popups.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <limits>

using Arrays::At;

namespace {

QLabel* Centred(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

SplitWindow::SplitWindow(DataSource& data)
    : EditSheet(data, QStringLiteral("Split Variable"), {240, 260})
{
    VariableMenu = MakePopup();
    SplitSlider = new QSlider(Qt::Horizontal, this);
    SplitSlider->setRange(0, 100);
    SplitSlider->setSingleStep(1);
    SplitSlider->setPageStep(20);
    SplitSlider->setTracking(true);
    SplitText = Centred(this, QString());
    LowCountText = Centred(this, QStringLiteral("0"));
    HighCountText = Centred(this, QStringLiteral("1"));
    LowText = Centred(this, QStringLiteral("0.0%"));
    HighText = Centred(this, QStringLiteral("100.0%"));
    auto* separator1 = new QFrame(this);
    auto* separator2 = new QFrame(this);
    for (QFrame* line : {separator1, separator2}) line->setFrameShape(QFrame::HLine);

    Place(MakeLabel(QStringLiteral("Variable:")), {10, 12, 75, 20}, Left | Top);
    Place(VariableMenu, {90, 10, 140, 24}, Left | Top | Right);
    Place(MakeLabel(QStringLiteral("Split Point:")), {10, 44, 75, 20}, Left | Top);
    Place(SplitSlider, {90, 44, 140, 20}, Left | Top | Right);
    Place(SplitText, {90, 68, 140, 20}, Left | Top | Right);
    Place(separator1, {10, 94, 220, 4}, Left | Top | Right);
    Place(Centred(this, QStringLiteral("Low")), {20, 104, 90, 20}, Left | Top);
    Place(Centred(this, QStringLiteral("High")), {130, 104, 90, 20}, Left | Top);
    Place(LowCountText, {20, 128, 90, 20}, Left | Top);
    Place(HighCountText, {130, 128, 90, 20}, Left | Top);
    Place(LowText, {20, 152, 90, 20}, Left | Top);
    Place(HighText, {130, 152, 90, 20}, Left | Top);
    Place(separator2, {10, 180, 220, 4}, Left | Top | Right);
    // Its Cancel is not the sheet's cancel button: Escape does not press it.
    MakeButtons(QStringLiteral("Create"), false);
    setFixedSize(sizeHint());
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &SplitWindow::VariableMenu_Change);
    QObject::connect(SplitSlider, &QSlider::valueChanged, this, &SplitWindow::ShowSplit);
}

void SplitWindow::FillPopups() { DataSet->AddContinuousMenu(VariableMenu); }

void SplitWindow::Refresh() { VariableMenu_Change(); }

// ShowSplit is called explicitly because the slider signals only when its position changes, and
// the same position stands for another value on a new grid.
void SplitWindow::VariableMenu_Change()
{
    // The popup is filled item by item, each choosing one: the values are read once, after.
    if (!AllowPlot) return;
    GetData();
    SplitPoints();
    ShowSplit();
}

// Without a data window or a chosen variable, X keeps its earlier values.
void SplitWindow::GetData()
{
    const int ix = PopupPosition(VariableMenu);
    if (!DataSet || ix < 1) return;
    X = Extraction::Numerical(DataSet->Model(), ix, QString()).Values;
}

void SplitWindow::SplitPoints()
{
    if (UBound(X) < 1) return;
    // Values from 150 to 190 start with a step of 10 and 4 intervals; the refinements bring it to
    // 1 and then 0.5, giving 80 intervals with indices 300 to 380. Position 40 then stands for 340
    // * 0.5 = 170.
    Grid = SplitGrid::Points(X);
    // The slider's maximum is an int; a grid wider than that is reached to its int part.
    const std::int64_t count = Grid ? Grid->Count() : 0;
    // Grid must be set before this call: a lower maximum can pull the slider's position down, and
    // its signal runs ShowSplit at once. With equal values, or no grid, the maximum is 0 and the
    // slider has a single position.
    SplitSlider->setMaximum(static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max())));
}

// Without values the count labels are cleared, but the split text stays as long as a grid exists.
// For the values 150, 170 and 190 split at 170, High is 2 and Low 1, shown as 67.0% and 33.0%.
void SplitWindow::ShowSplit()
{
    if (UBound(X) < 1 || !Grid) {
        for (QLabel* text : {LowCountText, LowText, HighCountText, HighText}) text->clear();
        if (!Grid) SplitText->clear();
        return;
    }
    const int position = SplitSlider->value();
    SplitText->setText(QString::fromStdString(Grid->Text(position)));
    const SplitGrid::Counts counts = SplitGrid::Count(X, Grid->Value(position));
    HighCountText->setText(QString::number(counts.High));
    LowCountText->setText(QString::number(counts.Low));
    HighText->setText(QString::fromStdString(counts.HighPercent()));
    LowText->setText(QString::fromStdString(counts.LowPercent()));
}

bool SplitWindow::Act()
{
    const int ix = PopupPosition(VariableMenu);
    // The variable must still be one of the data's numeric variables: the values shown may be
    // older than an edit that took it away.
    const bool numeric = DataSet && ix >= 1 && ix <= UBound(DataSet->Model().Present()) &&
                         ix <= UBound(DataSet->Model().Continuous());
    if (!numeric || !Grid || UBound(X) < 1) {
        // Nothing to split: no value in the slice, or a range that cannot be split.
        Platform::Beep();
        // Keeps the sheet open, so that another variable can be chosen.
        return false;
    }
    // The split and the heading are fixed here, before the work starts, so the column and its
    // title agree even if the slider moves while the cells are computed.
    const int position = SplitSlider->value();
    const double split = Grid->Value(position);
    const QString heading =
        PopupText(VariableMenu) + QStringLiteral(" \u2265 ") + QString::fromStdString(Grid->Text(position));
    // Only the numeric variable ix is named, since the computation reads nothing else of the data
    // than that variable and the row count. A computation that reads more variables has to name
    // them here too.
    ActBeside<std::optional<CellColumn>>(
        {{ix}, {}}, QStringLiteral("Splitting %1...").arg(PopupText(VariableMenu)),
        [ix, split](const DataModel& data) {
            // One cell per observation, counted from 0 where the model counts from 1. A row
            // without a value stays empty rather than becoming No, and a value equal to the split
            // is Yes, the same rule by which SplitGrid::Count fills High.
            std::vector<QString> cells(At(data.Observations()));
            const auto& present = data.Present()[At(ix)];
            const auto& values = data.Continuous()[At(ix)];
            for (int i = 1; i <= data.Observations() && i <= UBound(present); ++i)
                if (present[At(i)]) cells[At(i - 1)] = values[At(i)] >= split ? QStringLiteral("Yes") : QStringLiteral("No");
            return std::optional<CellColumn>(CellColumn::FromTexts(cells));
        },
        [this, heading](std::optional<CellColumn>& cells) { ColumnWriter::Write(*EditedData(), heading, std::move(cells)); });
    return false;
}
