#pragma once
// What every drawing of the two-sample plots window reads from its popups: the numeric
// variable, the group variable and the two level codes (from 1) of the X and Y samples,
// with the names that title the axes.
#include <QString>

namespace TwoSample {

struct Choice {
    int Variable = 0; // numeric index; 0 when the popup names none
    int Group = 0;    // categorical index; 0 when the popup names none
    int XLevel = 0;   // level code of the X sample (the X popup's item + 1)
    int YLevel = 0;
    QString VariableName;
    QString XName; // the levels' labels
    QString YName;
};

} // namespace TwoSample
