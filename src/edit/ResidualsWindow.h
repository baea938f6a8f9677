#pragma once
// The dialog through which an analysis writes its fitted values or residuals into a column
// of its data window. The analysis creates it on its own window (window-modal there, so
// that the data cannot be sorted, edited or closed meanwhile) with the values of every
// observation and opens it; the user names the column, chooses the series and clicks
// "Create". The column's texts are made beside the dialog on large data (BesideWork), with
// progress and Cancel past 0.3 s; a Cancel writes nothing and leaves the dialog open.
#include "data/DataSource.h"

#include <QDialog>

#include <optional>
#include <vector>

class BesideWork;
class QComboBox;
class QLineEdit;
class QPushButton;

class ResidualsWindow final : public QDialog {
    Q_OBJECT
public:
    // The hand-over, every array used from index 1, one entry per observation.
    struct Values {
        std::vector<double> Residuals{0.0};
        std::vector<bool> Present{false};   // false: the row gets an empty cell
        std::vector<double> Fits{0.0};      // read only for "Fits"
        std::vector<double> Leverage;       // read only for "Studentized", offered when there are any
        double ResidualStandardDeviation = 0;
    };

    // A dialog over the analysis window, writing the values into data.
    ResidualsWindow(QWidget& analysis, DataSource& data, Values values);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // One cell per observation of the chosen series; none when the data window is gone or
    // its row count is not that of the hand-over. A row without a value, or whose value is
    // not finite (s = 0, leverage 1), is empty.
    std::optional<std::vector<QString>> Cells() const;

private:
    void TypeMenu_Change();
    // Writes the column and closes; an empty name is refused, and overwriting a column of
    // the data as read is asked first.
    void CreateButton_Action();

    Values values_;
    DataLink<DataSource> DataSet;
    BesideWork* working_ = nullptr;

    QLineEdit* NameField = nullptr;
    QComboBox* TypeMenu = nullptr;
    QPushButton* CreateButton = nullptr;
    QPushButton* PushButton1 = nullptr;
};
