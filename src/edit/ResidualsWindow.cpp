/*
 * Turns the fits or residuals handed over by an analysis into a column of texts and writes it to
 * the data window. The values are copied into the dialog when it is built, so what is written
 * depends on that hand-over and on the data's row count still matching it. CreateButton_Action
 * checks the name, the data window and the count, asks before replacing a column, then has CellsOf
 * make the texts through BesideWork. The count is checked once more before the write, because the
 * data may have changed in between. Cells gives the same texts directly, without writing.
 */
#include "edit/ResidualsWindow.h"

#include "data/ColumnWriter.h"
#include "data/DataSource.h"
#include "numerics/Arrays.h"
#include "platform/Platform.h"
#include "beside/BesideWork.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <iterator>
#include <memory>
#include <optional>

using Arrays::At;

namespace {

// The series the type popup offers, in its order, with their captions; the last,
// "Studentized", only with leverages.
enum class Series { Fits, Unstandardized, Standardized, Studentized };
// Indexed by the value of Series, so a caption and its enumerator must keep the same position. The
// type popup relies on the same order: its indices are compared with, and set from, Series values.
constexpr const char* SeriesCaptions[] = {"Fits", "Unstandardized", "Standardized", "Studentized"};
constexpr int SeriesCount = static_cast<int>(std::size(SeriesCaptions));

QString Caption(Series series) { return QString::fromLatin1(SeriesCaptions[static_cast<int>(series)]); }

// Looks up an entry by its index from 1 and gives null outside the array, so that a short or empty
// Fits or Leverage leaves cells empty instead of being read past its end.
template <class T>
const T* Entry(const std::vector<T>& array, int i)
{
    return i >= 1 && i <= UBound(array) ? &array[At(i)] : nullptr;
}

// One cell per observation of the series of the values handed over, for n observations;
// none when the hand-over is not of n.
std::optional<std::vector<QString>> CellsOf(const ResidualsWindow::Values& v, Series series, int n)
{
    if (UBound(v.Residuals) != n || UBound(v.Present) != n) return std::nullopt;
    const double s = v.ResidualStandardDeviation;
    // Cells count from 0 and the hand-over from 1, so observation i lands in cells[i - 1]. A row
    // that is skipped below keeps its empty text, which holds the column in step with the data's
    // rows.
    std::vector<QString> cells(At(n));
    for (int i = 1; i <= n; ++i) {
        if (!v.Present[At(i)]) continue;
        const double e = v.Residuals[At(i)];
        QString& cell = cells[At(i - 1)];
        switch (series) {
        case Series::Fits:
            if (const double* fit = Entry(v.Fits, i)) cell = ColumnWriter::CarriedText(*fit);
            break;
        case Series::Unstandardized:
            cell = ColumnWriter::CarriedText(e);
            break;
        case Series::Standardized:
            cell = ColumnWriter::CarriedText(e / s);
            break;
        case Series::Studentized:
            // For e = 3, s = 2 and leverage 0.75 the divisor is 2 * sqrt(0.25) = 1 and the result
            // 3, where the standardized value is 3 / 2 = 1.5. With leverage 1 the divisor is 0 and
            // the quotient is not finite.
            if (const double* h = Entry(v.Leverage, i))
                cell = ColumnWriter::CarriedText(e / (s * std::sqrt(1 - *h)));
            break;
        }
    }
    return cells;
}

} // namespace

ResidualsWindow::ResidualsWindow(QWidget& analysis, DataSource& data, Values values)
    : QDialog(&analysis, Qt::Dialog), values_(std::move(values)), DataSet(&data)
{
    setWindowTitle(QStringLiteral("Residuals"));
    setWindowModality(Qt::WindowModal);
    // The dialog deletes itself once closed, so it has to be created with new, and a plain pointer
    // to it must not be used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(260, 151);
    NameField = new QLineEdit(QString::fromLatin1(ColumnWriter::ResidualsHeading), this);
    TypeMenu = new QComboBox(this);
    // Studentized stands last in Series, so dropping one from the count withholds exactly that
    // entry when there are no leverages.
    const int offered = values_.Leverage.empty() ? SeriesCount - 1 : SeriesCount;
    for (int i = 0; i < offered; ++i) TypeMenu->addItem(Caption(static_cast<Series>(i)), i);
    // Chosen before the signal is connected, so TypeMenu_Change does not run here and the name
    // field keeps its initial heading.
    TypeMenu->setCurrentIndex(static_cast<int>(Series::Unstandardized));
    CreateButton = new QPushButton(QStringLiteral("Create"), this);
    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    auto* nameLabel = new QLabel(QStringLiteral("Name:"), this);
    auto* typeLabel = new QLabel(QStringLiteral("Type:"), this);
    for (QLabel* label : {nameLabel, typeLabel}) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameLabel->setGeometry(10, 14, 60, 20);
    NameField->setGeometry(80, 12, 170, 24);
    typeLabel->setGeometry(10, 50, 60, 20);
    TypeMenu->setGeometry(80, 48, 170, 24);
    PushButton1->setGeometry(10, 112, 90, 26);
    CreateButton->setGeometry(160, 112, 90, 26);
    setTabOrder(NameField, TypeMenu);
    setTabOrder(TypeMenu, PushButton1);
    setTabOrder(PushButton1, CreateButton);
    CreateButton->setDefault(true);
    connect(TypeMenu, &QComboBox::currentIndexChanged, this, &ResidualsWindow::TypeMenu_Change);
    connect(CreateButton, &QPushButton::clicked, this, &ResidualsWindow::CreateButton_Action);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::reject);
}

// Choosing the fits replaces whatever name stands in the field; the other series leave it as it
// is.
void ResidualsWindow::TypeMenu_Change()
{
    if (TypeMenu->currentIndex() == static_cast<int>(Series::Fits))
        NameField->setText(Caption(Series::Fits));
}

std::optional<std::vector<QString>> ResidualsWindow::Cells() const
{
    if (!DataSet) return std::nullopt;
    return CellsOf(values_, ItemOf(TypeMenu, Series::Unstandardized), DataSet->Model().Observations());
}

void ResidualsWindow::CreateButton_Action()
{
    const QString name = NameField->text();
    // Trimming serves this test alone: a name with outer spaces is looked up and written as typed.
    // A refused name leaves the dialog open for another try.
    if (name.trimmed().isEmpty()) {
        Platform::Beep();
        return;
    }
    if (!DataSet) {
        reject();
        return;
    }
    DataSource& data = *DataSet;
    const int n = data.Model().Observations();
    if (UBound(values_.Residuals) != n || UBound(values_.Present) != n) {
        reject();
        return;
    }
    // c is the column's position from 0. A negative c, or one past the original variables, goes on
    // without a question; answering no returns to the open dialog.
    const int c = data.Model().VariableID(name) - 1;
    if (c >= 0 && c < data.Model().OriginalVariables() &&
        !Platform::AskYesNo("Replace the column \"" + name.toStdString() + "\" of the data?"))
        return;
    // The texts are made from a copy of the hand-over: the dialog keeps its own for another
    // Create after a Cancel.
    if (!working_) working_ = new BesideWork(this);
    const Series series = ItemOf(TypeMenu, Series::Unstandardized);
    // The computation uses its own copy of the values and the series and row count fixed at the
    // click, so it touches no control of the dialog. The name and c are captured as well, which
    // makes the write use what the user confirmed. The last argument compares the row count with
    // the threshold for working beside the dialog.
    working_->Start<std::optional<std::vector<QString>>>(
        QStringLiteral("Computing the %1...").arg(TypeMenu->currentText()),
        [values = std::make_shared<const Values>(values_), series, n](BesideWork::Run&) { return CellsOf(*values, series, n); },
        [this, c, name, n](std::optional<std::vector<QString>>& cells) {
            // The data window may have gone, or changed its rows, while the texts were made.
            if (!cells || !DataSet || DataSet->Model().Observations() != n) {
                reject();
                return;
            }
            ColumnWriter::WriteResiduals(*DataSet, c, name, *cells);
            accept();
        },
        n >= SnapshotWork::BesideRows);
}
