/*
 * A small dialog that resamples one column of the data set and opens the statistics as a new data
 * window. Generate checks the chosen columns against the current model and then takes one of three
 * ways: a categorical response gives sample proportions, a continuous one with a predictor gives
 * least-squares lines, and a continuous one alone gives means. SamplingStatistics does the drawing
 * and formatting; this code extracts the data and refuses input with nothing to draw from. A
 * refusal leaves the dialog open, while a finished table closes it.
 */
#include "demos/SamplingVariability.h"

#include "data/ColumnWriter.h"

#include "data/DataSource.h"
#include "model/CountedExtraction.h"
#include "model/SheetModel.h"
#include "demos/Choices.h"
#include "windowkit/ChoiceTaker.h"
#include "demos/SamplingStatistics.h"
#include "platform/Platform.h"
#include "windowkit/Popups.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Every size is at least 2, which the sample standard deviation relies on for its divisor n - 1.
constexpr std::array<int, 5> kSampleSizes{4, 9, 16, 25, 100};

} // namespace

SamplingVariability::SamplingVariability(DataSource& data)
    : ChildWindow(data, QStringLiteral("Sampling Variability"), QSize(240, 190), QSize(240, 190), Activation::FrontOnly)
{
    setMaximumSize(240, 190);
    setAttribute(Qt::WA_DeleteOnClose); // one generation, Cancel or Close ends the sheet
    Place(MakeLabel(QStringLiteral("Response:")), {10, 15, 85, 22}, Left | Top);
    VariableMenu = MakePopup();
    Place(VariableMenu, {100, 15, 130, 22}, Left | Top);
    Place(MakeLabel(QStringLiteral("Predictor:")), {10, 50, 85, 22}, Left | Top);
    // "None" goes in first, ahead of the variables that FillPopups adds, so it keeps index 0.
    PredictorMenu = MakePopup({QStringLiteral("None")});
    Place(PredictorMenu, {100, 50, 130, 22}, Left | Top);
    Place(MakeLabel(QStringLiteral("Sample Size:")), {10, 85, 85, 22}, Left | Top);
    SampleMenu = MakePopup(Choices::NumberCaptions(kSampleSizes));
    Place(SampleMenu, {100, 85, 130, 22}, Left | Top);
    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    Place(PushButton1, {10, 150, 90, 26}, Left | Bottom);
    GenerateButton = new QPushButton(QStringLiteral("Generate"), this);
    GenerateButton->setDefault(true);
    Place(GenerateButton, {140, 150, 90, 26}, Right | Bottom);
    QObject::connect(PushButton1, &QPushButton::clicked, this, [this] { CloseWindow(); });
    QObject::connect(GenerateButton, &QPushButton::clicked, this, &SamplingVariability::GenerateButton_Action);
}

// The response popup gets only variables, while the predictor popup already holds "None", so a
// response is expected but a predictor is optional.
void SamplingVariability::FillPopups()
{
    DataSet->AddVariableMenu(VariableMenu);
    DataSet->AddVariableMenu(PredictorMenu);
    PredictorMenu->setCurrentIndex(0); // "None", the item that holds no variable
}

// Return and Escape go through the buttons' click, so the keyboard takes the same path as the
// mouse. Other keys are left to the base class.
void SamplingVariability::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        GenerateButton->click();
        return;
    }
    if (key == Qt::Key_Escape) {
        PushButton1->click();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void SamplingVariability::GenerateButton_Action()
{
    const DataSource* data = DataSet;
    if (!data) return;
    const int n = Choices::NumberAt(kSampleSizes, SampleMenu->currentIndex(), 0);
    // A variable item's position is its column: the popups list every column in order.
    const int column = PopupPosition(VariableMenu);
    // 0 stands for "None"; a positive value is the predictor's column.
    const int predictor = PopupPosition(PredictorMenu);
    // Either may name a column an edit has taken away since the popups were filled.
    const int variables = UBound(data->Model().Variable());
    // The response is checked against both the variable list and the sheet, since its name is read
    // from one and its cells from the other. The predictor needs no lower bound, because "None" is
    // a valid choice. With three variables, 3 passes and 4 beeps.
    if (column < 1 || column > variables || column > data->Model().Sheet()->ColumnCount() || predictor > variables) {
        Platform::Beep();
        return;
    }
    // Variables are indexed from 1 and sheet columns from 0, hence column here but column - 1 for
    // the sheet below.
    const QString response = data->Model().Variable()[static_cast<std::size_t>(column)];
    SamplingStatistics::Table table;
    // The response's kind is tested first, so a predictor chosen along with a categorical response
    // has no effect.
    if (data->Model().IsCategoricalColumn(column)) {
        const SheetModel& sheet = *data->Model().Sheet();
        // The category followed is whatever the column's first cell reads. The proportions are the
        // shares of draws whose cell has exactly that text, case included.
        const QString first = sheet.Cell(0, column - 1);
        const auto exactly = [](QStringView a, QStringView b) { return a == b; };
        const SamplingStatistics::ObservationDraw draw(SamplingStatistics::RowCounts(data->Model(), sheet.RowCount()),
                                                       sheet.RowCount());
        // Stops a sheet without rows, or with counts that sum to 0, before anything is drawn. The
        // negated comparison also refuses a total that is not a number.
        if (!(draw.Observations() >= 1)) {
            Platform::ShowMessage("There are no observations to sample.");
            return;
        }
        table = SamplingStatistics::Proportions(
            SamplingStatistics::CellsReading(sheet.Column(column - 1), sheet.RowCount(), first, exactly), draw, first, n);
    } else if (predictor > 0) {
        if (data->Model().IsCategoricalColumn(predictor)) {
            Platform::ShowMessage("A categorical predictor has no least-squares line; choose a continuous one or None.");
            return;
        }
        // The predictor is passed ahead of the response, as x before y; swapped, the lines would
        // fit the predictor on the response.
        const Extraction::CountedBi pairs = Extraction::WithCounts(
            data->Model(), Extraction::NumericalBi(data->Model(), data->Model().NumericOfColumn(predictor),
                                                   data->Model().NumericOfColumn(column), 0, 0, {}, {}));
        // Element 0 is unused, so a size of 2 means one complete pair and anything less means
        // none.
        if (pairs.Pairs.X.size() < 2) {
            Platform::ShowMessage("There are no complete pairs to sample.");
            return;
        }
        table = SamplingStatistics::Lines(pairs.Pairs, n);
    } else {
        const Extraction::CountedColumn values =
            Extraction::CountedNumerical(data->Model(), data->Model().NumericOfColumn(column), {});
        if (values.Sample.Values.size() < 2) {
            Platform::ShowMessage("There are no values to sample.");
            return;
        }
        table = SamplingStatistics::Means(values.Sample, response, n);
    }
    // Both counts are taken before the headings are moved into the call. Every branch above fills
    // at least one column, and the columns of a table are equally long, so the first gives the
    // rows.
    const int rows = static_cast<int>(table.Columns.front().size());
    const int columns = static_cast<int>(table.Headings.size());
    ColumnWriter::OpenDataWindow(std::move(table.Headings), table.Columns, rows, QString(), table.Title, columns);
    // Reached only once a table has been opened; the returns above keep the dialog and its choices
    // for another try.
    CloseWindow();
}

QJsonObject SamplingVariability::Choices() const
{
    return {{QStringLiteral("response"), WindowChoices::Variable(VariableMenu)},
            {QStringLiteral("predictor"), WindowChoices::Variable(PredictorMenu)},
            {QStringLiteral("sampleSize"), WindowChoices::NumberAt(kSampleSizes, SampleMenu->currentIndex())}};
}

// The variables are matched against the data set's model, so without a data set nothing is taken
// and nothing is reported.
QStringList SamplingVariability::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot,
                              WindowChoices::Taker::Refusals::Named);
    take.Variable("response", VariableMenu);
    take.Variable("predictor", PredictorMenu);
    take.NumberItem("sampleSize", SampleMenu, kSampleSizes);
    return take.Unmet();
}

// Shares the wording kept beside ObservationDraw, whose way of drawing it describes.
QString SamplingVariability::CountsOwnSentence() const { return SamplingStatistics::DrawnFromCountsSentence(); }
