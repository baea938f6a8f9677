#pragma once
// Edit > Sample...: a random sample of the front data window's rows, with or without
// replacement, opened as a new data window ("Sample from " and the source's title) that
// becomes the front one.
#include "edit/EditSheet.h"

class QCheckBox;

class SampleWindow final : public EditSheet {
    Q_OBJECT
public:
    explicit SampleWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The sample sizes offered for n rows: 4, 9, 10, 16, 20, 25, 30, 50, 100 and n, ascending.
    static QStringList Sizes(int n);

protected:
    void FillPopups() override;
    bool Act() override;

private:
    QComboBox* SizeMenu = nullptr;
    QCheckBox* ReplacementBox = nullptr;
};
