// The face feature window: its rows, its popup following the chosen row, a chosen variable
// written into the row and into the owner's map as a plotted position, and Update.
#include "data/DataWindow.h"
#include "ChernoffControlWindowAccess.h"
#include "plots/star/StarFields.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class StarFaceWindow : public ::testing::Test {
protected:
    StarFaceWindow()
    {
        data->ImportData(QStringLiteral("x\ty\tz\n1\t2\t3\n4\t5\t7\n"));
        // Plotted: z at position 1, x at position 2; every feature on position 1.
        star.Cts = 2;
        star.VariableName = {QString(), QStringLiteral("z"), QStringLiteral("x")};
        star.VariableID = star.Include = {0, 3, 1};
        star.ChernoffMap.assign(21, 1);
        window = std::make_unique<ChernoffControlWindow>(star, [this] { ++redraws; });
        data->AddContinuousMenu(A().VariableMenu());
    }

    ChernoffControlWindow::Access A() { return {*window}; }
    void SelectRow(int row) { A().MapBox()->selectRow(row); }
    void ChooseVariable(const QString& name)
    {
        const int item = A().VariableMenu()->findText(name);
        ASSERT_GE(item, 0) << name.toStdString();
        A().VariableMenu()->setCurrentIndex(item);
    }
    std::vector<QString> Names() const
    {
        std::vector<QString> names;
        for (int j = 1; j <= 20; ++j) names.push_back(window->FeatureVariable(j));
        return names;
    }

    std::unique_ptr<DataWindow> data = std::make_unique<DataWindow>();
    StarFields star;
    int redraws = 0;
    std::unique_ptr<ChernoffControlWindow> window;
};

} // namespace

TEST_F(StarFaceWindow, TwentyFeatureRowsInAHiddenToolWindow)
{
    const char* const features[] = {"Face width",     "Ear level",      "Face height",      "Upper face",
                                    "Lower face",     "Nose length",    "Mouth position",   "Mouth curvature",
                                    "Mouth length",   "Eye position",   "Eye separation",   "Eye slant",
                                    "Eye shape",      "Eye size",       "Pupil position",   "Eyebrow position",
                                    "Eyebrow angle",  "Eyebrow length", "Ear size",         "Nose width"};
    EXPECT_EQ(window->windowTitle(), "Chernoff Features");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(250, 380));
    ASSERT_EQ(A().MapBox()->rowCount(), 20);
    ASSERT_EQ(A().MapBox()->columnCount(), 2);
    EXPECT_EQ(A().MapBox()->horizontalHeaderItem(0)->text(), "Feature");
    EXPECT_EQ(A().MapBox()->horizontalHeaderItem(1)->text(), "Variable");
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(A().MapBox()->item(row, 0)->text(), features[row]);
        EXPECT_EQ(window->FeatureVariable(row + 1), QString());
    }
    EXPECT_EQ(A().UpdateButton()->text(), "Update");
    EXPECT_EQ(A().VariableMenu()->count(), 3);

    window->SetFeatureVariable(20, QStringLiteral("x"), 1);
    EXPECT_EQ(A().MapBox()->item(19, 1)->text(), "x");
    // Features outside 1 .. 20 have no row.
    window->SetFeatureVariable(0, QStringLiteral("y"), 2);
    window->SetFeatureVariable(21, QStringLiteral("y"), 2);
    EXPECT_EQ(window->FeatureVariable(0), QString());
    EXPECT_EQ(window->FeatureVariable(21), QString());

    // The list grows with the window; popup and button keep their distance to the bottom.
    window->show();
    window->resize(300, 400);
    EXPECT_EQ(A().MapBox()->geometry(), QRect(0, 0, 300, 342));
    EXPECT_EQ(A().VariableMenu()->geometry(), QRect(20, 354, 121, 20));
    EXPECT_EQ(A().UpdateButton()->geometry(), QRect(161, 354, 75, 20));
}

// With no row selected, a choice in the popup changes neither the list nor the map.
TEST_F(StarFaceWindow, AChoiceWithoutARowChangesNothing)
{
    ChooseVariable(QStringLiteral("z"));
    ChooseVariable(QStringLiteral("x"));
    EXPECT_EQ(Names(), std::vector<QString>(20));
    EXPECT_EQ(star.ChernoffMap, std::vector<int>(21, 1));
}

// Row 4 (feature 5, "Lower face"): the chosen name goes into its column 1 and map entry 5
// alone becomes the variable's plotted position; a variable that is not plotted has none,
// and the feature takes its low value (entry 0).
TEST_F(StarFaceWindow, AChosenVariableDrivesTheRowsFeatureByItsPlottedPosition)
{
    ChooseVariable(QStringLiteral("y")); // no row yet: so that choosing x below is a change
    SelectRow(4);
    ChooseVariable(QStringLiteral("x"));
    EXPECT_EQ(window->FeatureVariable(5), "x");
    std::vector<int> expected(21, 1);
    expected[5] = 2;
    EXPECT_EQ(star.ChernoffMap, expected);

    ChooseVariable(QStringLiteral("y"));
    EXPECT_EQ(window->FeatureVariable(5), "y");
    expected[5] = 0;
    EXPECT_EQ(star.ChernoffMap, expected);
    for (int j = 1; j <= 20; ++j)
        if (j != 5) {
            EXPECT_EQ(window->FeatureVariable(j), QString()) << j;
        }

    // A map shorter than the features is extended, never written past its end.
    star.ChernoffMap = {0};
    ChooseVariable(QStringLiteral("z"));
    ASSERT_EQ(star.ChernoffMap.size(), 21u);
    EXPECT_EQ(star.ChernoffMap[5], 1);
}

// A chosen row shows its variable in the popup, changing no map entry; a row whose
// variable is empty or missing from the popup leaves the popup as it was.
TEST_F(StarFaceWindow, AChosenRowSelectsItsVariableInThePopup)
{
    window->SetFeatureVariable(3, QStringLiteral("z"), 3);
    window->SetFeatureVariable(7, QStringLiteral("gone"), 0);
    star.ChernoffMap[3] = 2; // as a map whose names were written elsewhere
    ChooseVariable(QStringLiteral("y"));
    SelectRow(2);
    EXPECT_EQ(A().VariableMenu()->currentText(), "z");
    EXPECT_EQ(star.ChernoffMap[3], 2);
    EXPECT_EQ(window->FeatureVariable(3), "z");
    SelectRow(0);
    EXPECT_EQ(A().VariableMenu()->currentText(), "z");
    SelectRow(6);
    EXPECT_EQ(A().VariableMenu()->currentText(), "z");
    EXPECT_EQ(window->FeatureVariable(7), "gone");
}

// Two columns headed x, the second plotted at position 1: the popup's items and the rows
// reach each x by its numeric index, never the first x by the shared name.
TEST_F(StarFaceWindow, VariablesOfASharedHeadingStayApart)
{
    auto twoX = std::make_unique<DataWindow>();
    twoX->ImportData(QStringLiteral("x\tx\n1\t2\n4\t5\n"));
    A().VariableMenu()->clear();
    twoX->AddContinuousMenu(A().VariableMenu());
    ASSERT_EQ(A().VariableMenu()->count(), 2);
    star.Cts = 1;
    star.VariableName = {QString(), QStringLiteral("x")};
    star.VariableID = star.Include = {0, 2};
    SelectRow(4);
    A().VariableMenu()->setCurrentIndex(1);
    EXPECT_EQ(star.ChernoffMap[5], 1);
    A().VariableMenu()->setCurrentIndex(0); // the first x is not plotted
    EXPECT_EQ(star.ChernoffMap[5], 0);

    window->SetFeatureVariable(3, QStringLiteral("x"), 2);
    SelectRow(2);
    EXPECT_EQ(A().VariableMenu()->currentIndex(), 1);
}

// Update redraws the owner and recomputes nothing.
TEST_F(StarFaceWindow, UpdateRedrawsTheOwner)
{
    A().UpdateButton()->click();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(star.ChernoffMap, std::vector<int>(21, 1));
}
