// The multivariate plots window through the application: opening, the variable list and
// its ticks, presses on the pages, keys, Copy, and what an edit of the data does.
#include "common/ChildWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "StarTestData.h"
#include "StarWindowAccess.h"
#include "data/ColumnWriter.h"
#include "plots/starfaces/ChernoffControlWindowAccess.h"

#include "plots/common/GraphWindowHarness.h"
#include "plots/common/RefusalText.h"
#include "plots/star/StarGlyphs.h"
#include "data/DataSheetView.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotTestDoubles.h"
#include "plots/star/ChernoffControlWindow.h"
#include "plots/star/StarWindow.h"
#include "plots/star/VariableCheckList.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTabWidget>

#include <algorithm>

using Arrays::At;
using PlotTest::ShapesOf;

namespace {

QStringList Items(const QComboBox* menu)
{
    QStringList items;
    for (int i = 0; i < menu->count(); ++i) items << menu->itemText(i);
    return items;
}

class StarWindowTest : public PlotsTest::GraphWindowHarness<StarWindow> {
protected:
    StarWindow::Access A() { return {*window}; }
    void Open(const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(OpenThroughItem(text, "VisualiseStarPlot"));
        window->Event_Activate();
    }
    // Ticks or unticks the list row of that name, as a click on its box does.
    void Tick(const QString& name, bool ticked = true)
    {
        const auto rows = A().SelectBox()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        A().SelectBox()->SetTicked(A().SelectBox()->row(rows.front()), ticked);
    }
    void ShowTab(const QString& caption) { PlotTest::ShowTab(A().PlotPanel(), caption); }
    PlotClass& Plot() { return ChildWindow::Access{*window}.Plot(); }
    bool RowSelected(int row) { return data->DataBox()->selectionModel()->isRowSelected(row, QModelIndex()); }
    // The headings of the ticked columns in ticking order.
    std::vector<QString> Order()
    {
        std::vector<QString> headings;
        for (int c : ModelTest::Items(A().Order())) headings.push_back(data->Model().Variable()[At(c)]);
        return headings;
    }
};

// Three rows far apart on every page.
const QString kSmall = QStringLiteral("A\tB\tC\tName\n1\t10\t7\tx\n2\t30\t5\ty\n4\t20\t9\tz\n");

} // namespace

TEST_F(StarWindowTest, OpensFromItsMenuItemWithNothingTicked)
{
    auto made = std::make_unique<DataWindow>();
    made->ImportData(StarTest::Fixture("iris.txt"));
    data = ShowData(std::move(made));
    QAction& item = Item("VisualiseStarPlot");
    EXPECT_EQ(item.shortcut(), QKeySequence(QStringLiteral("Ctrl+4")));
    ASSERT_TRUE(Enabled("VisualiseStarPlot"));
    // A numeric variable not treated as continuous keeps its row but leaves the face
    // feature window's menu: Sepal.Width written over with two values, which Edit > Types
    // then treats as categorical.
    const int width = data->Model().VariableID(QStringLiteral("Sepal.Width"));
    std::vector<QString> twoValues;
    for (int j = 1; j <= data->Model().Observations(); ++j) twoValues.push_back(j % 2 ? QStringLiteral("3") : QStringLiteral("2"));
    ColumnWriter::WriteAt(*data, width - 1, twoValues);
    DataWindow::Access{*data}.TreatColumnAs(width, true);
    item.trigger();
    ASSERT_EQ(UBound(data->Children()), 1);
    window = qobject_cast<StarWindow*>(data->Children()[1].data());
    ASSERT_TRUE(window);

    EXPECT_EQ(window->windowTitle(), "Multivariate Plots");
    EXPECT_EQ(window->sizeHint(), QSize(550, 510));
    EXPECT_EQ(window->minimumSize(), QSize(480, 410));
    QStringList tabs;
    for (int i = 0; i < A().PlotPanel()->count(); ++i) tabs << A().PlotPanel()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Matrix", "Scatter", "Star", "Chi", "Curve"}));
    EXPECT_EQ(window->CurrentTab(), "Matrix");
    QStringList rows;
    for (int r = 0; r < A().SelectBox()->count(); ++r) {
        rows << A().SelectBox()->item(r)->text();
        EXPECT_FALSE(A().SelectBox()->Ticked(r));
    }
    EXPECT_EQ(rows, (QStringList{"Sepal.Length", "Sepal.Width", "Petal.Length", "Petal.Width"}));
    EXPECT_EQ(Items(A().CorrelationMenu()), (QStringList{"None", "Pearson", "Spearman"}));
    EXPECT_EQ(Items(A().ShapeMenu()), (QStringList{"Star", "Profile"}));
    EXPECT_EQ(Items(A().CurveMenu()), (QStringList{"Parallel", "Andrews"}));
    EXPECT_FALSE(A().FastBox()->isChecked());
    EXPECT_TRUE(A().PlotlessBox()->isHidden());
    EXPECT_EQ(A().Zoom(), 1);
    EXPECT_EQ(A().Rotate(), 0);
    EXPECT_EQ(ModelTest::Items(A().Rotation()), (std::vector<double>{0.625, 0.625, 0.625, 0.625}));
    ASSERT_TRUE(A().ChernoffMapWindow());
    EXPECT_TRUE(A().ChernoffMapWindow()->isHidden());
    EXPECT_EQ(Items(ChernoffControlWindow::Access{*A().ChernoffMapWindow()}.VariableMenu()),
              (QStringList{"Sepal.Length", "Petal.Length", "Petal.Width"}));
    EXPECT_EQ(A().Cts(), 0);
    EXPECT_EQ(PlotsTest::SentenceOffTheWindow(Plot(), *window->ShownCanvas(), *window, "Tick two or more variables to plot."), "");
}

// A page that cannot draw from the ticks says in its place what to tick or what is missing,
// whole inside the window; one that can draws no such sentence.
TEST_F(StarWindowTest, APageThatCannotDrawSaysWhatIsMissing)
{
    // D takes one value; E has no value where A has one.
    Open(QStringLiteral("A\tB\tC\tD\tE\n1\t10\t7\t3\t\n2\t30\t5\t3\t\n4\t20\t9\t3\t\n\t\t\t\t8\n\t\t\t\t9\n"));
    const std::string two = "Tick two or more variables to plot.", three = "Tick three or more variables to plot.",
                      one = "Tick a variable to plot.";
    struct Case {
        std::vector<QString> ticked;
        const char* page;
        const char* curve; // null: the page's own
        std::string sentence; // empty: the page draws
    };
    const std::vector<Case> cases = {
        {{}, "Matrix", nullptr, two},
        {{}, "Scatter", nullptr, two},
        {{}, "Star", nullptr, three},
        {{}, "Chi", nullptr, one},
        {{}, "Curve", "Parallel", two},
        {{}, "Curve", "Andrews", one},
        {{"A"}, "Matrix", nullptr, two},
        {{"A"}, "Chi", nullptr, ""},
        {{"A", "B"}, "Star", nullptr, three},
        {{"A", "B"}, "Scatter", nullptr, ""},
        {{"A", "D"}, "Matrix", nullptr, "Tick two or more variables to plot: a ticked variable with one value or none is left out."},
        {{"A", "B", "E"}, "Matrix", nullptr, "No observation has a value for every ticked variable."},
        {{"A", "B", "C"}, "Chi", nullptr,
         "This plot needs more observations with a value for every ticked variable than there are variables."},
        {{"A", "B", "C"}, "Star", nullptr, ""},
    };
    for (const Case& c : cases) {
        for (const char* name : {"A", "B", "C", "D", "E"}) Tick(QString::fromLatin1(name), false);
        for (const QString& name : c.ticked) Tick(name);
        ShowTab(c.page);
        if (c.curve) PlotTest::Choose(A().CurveMenu(), c.curve);
        const std::string where = std::string(c.page) + (c.curve ? std::string(" ") + c.curve : "") + " with " +
                                  std::to_string(c.ticked.size()) + " ticked";
        if (c.sentence.empty()) {
            const std::string all = PlotsTest::AllText(Plot().Vectors);
            for (const char* words : {"Tick ", "No observation", "needs more"})
                EXPECT_EQ(all.find(words), std::string::npos) << where;
            EXPECT_GT(Plot().Vectors.Shapes.size(), 1u) << where;
        } else {
            EXPECT_EQ(PlotsTest::SentenceOffTheWindow(Plot(), *window->ShownCanvas(), *window, c.sentence), "") << where;
        }
    }
}

TEST_F(StarWindowTest, ThePlotCannotBeMade)
{
    auto made = std::make_unique<DataWindow>();
    made->ImportData(kSmall);
    data = ShowData(std::move(made));
    const auto check = ChildWindow::PlotCheck;
    ChildWindow::PlotCheck = [](const PlotClass*) { return false; };
    EXPECT_EQ(OpenThrough<StarWindow>("VisualiseStarPlot"), nullptr);
    ChildWindow::PlotCheck = check;
    ASSERT_EQ(messages.Sentences.size(), 1u);
    EXPECT_EQ(messages.Sentences.front(), "Insufficient memory for star plot.");
    EXPECT_EQ(UBound(data->Children()), 0);
}

TEST_F(StarWindowTest, TicksKeepTheirOrderAndDrawAtOnce)
{
    Open(kSmall);
    Tick("A");
    Tick("B");
    EXPECT_EQ(A().Cts(), 2);
    // The matrix of two variables: two names and two cells of three points each.
    EXPECT_EQ(UBound(Plot().SObs), 6);
    Tick("A", false);
    EXPECT_EQ(Order(), (std::vector<QString>{"B"}));
    EXPECT_EQ(A().Cts(), 1);
    EXPECT_EQ(UBound(Plot().SObs), 0);
    Tick("A");
    EXPECT_EQ(Order(), (std::vector<QString>{"B", "A"}));
    EXPECT_EQ(ModelTest::Items(A().VariableName()), (std::vector<QString>{"B", "A"}));
}

// The ticked variables follow their columns when a column left of them goes; a ticked
// variable whose column went leaves the list and the plot.
TEST_F(StarWindowTest, TicksFollowTheirColumnsWhenAColumnGoes)
{
    Open(kSmall);
    Tick("B");
    Tick("A");
    DataWindow::Access{*data}.Select(0, 0, 0, 0);
    data->InsertColumn();
    window->Event_Activate();
    EXPECT_EQ(Order(), (std::vector<QString>{"B", "A"}));
    EXPECT_EQ(ModelTest::Items(A().VariableName()), (std::vector<QString>{"B", "A"}));
    data->DataBox()->clearSelection();
    DataWindow::Access{*data}.Select(0, 1, 0, 1);
    data->DeleteColumns();
    window->Event_Activate();
    EXPECT_EQ(Order(), (std::vector<QString>{"B"}));
    EXPECT_EQ(A().Cts(), 1);
    EXPECT_EQ(A().SelectBox()->findItems(QStringLiteral("A"), Qt::MatchExactly).size(), 0);
}

// Undo of a column's delete puts its variable back in the list, ticked where it was ticked
// and in its place among the ticked, and the plot is the one before the delete; Redo takes it
// away again.
TEST_F(StarWindowTest, AVariableOfADeletedColumnComesBackTickedOnUndo)
{
    Open(kSmall);
    Tick("B");
    Tick("A");
    Tick("C");
    const std::vector<QString> listed = ModelTest::Items(A().VariableName());
    window->DrawPlot();
    const QImage before = A().StarCanvas()->grab().toImage();
    // The column selected by its heading, which marks no observation.
    data->DataBox()->SelectColumn(0, false);
    data->DeleteColumns();
    window->Event_Activate();
    EXPECT_EQ(Order(), (std::vector<QString>{"B", "C"}));
    data->Undo();
    window->Event_Activate();
    EXPECT_EQ(Order(), (std::vector<QString>{"B", "A", "C"}));
    EXPECT_EQ(ModelTest::Items(A().VariableName()), listed);
    ASSERT_EQ(A().SelectBox()->count(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(A().SelectBox()->Ticked(row)) << row;
    EXPECT_EQ(A().SelectBox()->Heading(0), QStringLiteral("A"));
    EXPECT_EQ(A().StarCanvas()->grab().toImage(), before);
    data->Redo();
    window->Event_Activate();
    EXPECT_EQ(Order(), (std::vector<QString>{"B", "C"}));
    EXPECT_EQ(A().SelectBox()->count(), 2);
}

// A heading renamed shows in the list at once, its tick kept, and in the face feature popup;
// that popup lets a deleted variable go (it only sets a feature's row, no choice the window
// draws by), so the window goes on drawing the others and says nothing is gone; the Undo
// offers the variable again.
TEST_F(StarWindowTest, TheListAndTheFeaturePopupFollowARenameAndADelete)
{
    Open(kSmall);
    Tick("A");
    Tick("B");
    QComboBox* features = ChernoffControlWindow::Access{*A().ChernoffMapWindow()}.VariableMenu();
    data->RenameColumnTo(0, QStringLiteral("Alpha"));
    window->Event_Activate();
    ASSERT_EQ(A().SelectBox()->count(), 3);
    EXPECT_EQ(A().SelectBox()->item(0)->text(), "Alpha");
    EXPECT_EQ(A().SelectBox()->Heading(0), "Alpha");
    EXPECT_TRUE(A().SelectBox()->Ticked(0));
    EXPECT_EQ(Items(features), (QStringList{"Alpha", "B", "C"}));
    EXPECT_EQ(features->currentText(), "Alpha");

    data->DataBox()->SelectColumn(0, false);
    data->DeleteColumns();
    window->Event_Activate();
    EXPECT_EQ(Items(features), (QStringList{"B", "C"}));
    EXPECT_EQ(features->currentText(), "B");
    EXPECT_EQ(A().Cts(), 1);
    QGuiApplication::clipboard()->clear();
    window->MenuAction(Command::EditCopy);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage()) << QGuiApplication::clipboard()->text().toStdString();

    data->Undo();
    window->Event_Activate();
    EXPECT_EQ(Items(features), (QStringList{"Alpha", "B", "C"}));
    EXPECT_EQ(features->currentText(), "B");
}

TEST_F(StarWindowTest, PressesOnTheMatrixSelectWithinFourPixels)
{
    Open(kSmall);
    Tick("A");
    Tick("B");
    const int x = Plot().SX[1], y = Plot().SY[1], o = Plot().SObs[1];
    struct Case {
        int Dx, Dy;
        bool Hit;
    };
    for (const Case c : {Case{4, 0, true}, Case{2, -2, true}, Case{5, 0, false}, Case{-3, 2, false}}) {
        emit A().MatrixCanvas()->MouseDown(x + c.Dx, y + c.Dy);
        EXPECT_EQ(RowSelected(o - 1), c.Hit) << c.Dx << ", " << c.Dy;
        EXPECT_EQ(data->DataBox()->selectionModel()->selectedRows().size(), c.Hit ? 1 : 0);
    }
}

TEST_F(StarWindowTest, TheFasterMatrixIsABitmapWithTheSameHitsAndCopiesAsIt)
{
    Open(StarTest::Fixture("iris-missing.txt"));
    for (const QString& name : StarTest::kTicked) Tick(name);
    PlotTest::Choose(A().CorrelationMenu(), "Pearson");
    EXPECT_FALSE(A().PlotlessBox()->isHidden());
    const std::vector<int> sx = Plot().SX, sy = Plot().SY, obs = Plot().SObs;
    const std::size_t shapes = Plot().Vectors.Shapes.size();
    A().FastBox()->setChecked(true);
    EXPECT_EQ(A().MatrixPicture().size(), A().MatrixCanvas()->size());
    EXPECT_EQ(A().MatrixCanvas()->Picture(), A().MatrixPicture());
    EXPECT_EQ(Plot().SX, sx);
    EXPECT_EQ(Plot().SY, sy);
    EXPECT_EQ(Plot().SObs, obs);
    EXPECT_EQ(Plot().Vectors.Shapes.size(), shapes);
    // A press selects from the fast drawing's points as from the plot's.
    emit A().MatrixCanvas()->MouseDown(sx[10], sy[10]);
    EXPECT_TRUE(RowSelected(obs[10] - 1));

    ASSERT_TRUE(window->MenuAction(Command::EditCopy));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              A().MatrixPicture().convertToFormat(QImage::Format_RGB32));
    // Without "Faster", and on the other pages, Copy takes the plot's picture.
    A().FastBox()->setChecked(false);
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(window->MenuAction(Command::EditCopy));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // "None" hides the values box and keeps its tick, which then does not act: every cell
    // plots its points again.
    A().PlotlessBox()->setChecked(true);
    PlotTest::Choose(A().CorrelationMenu(), "None");
    EXPECT_TRUE(A().PlotlessBox()->isHidden());
    EXPECT_TRUE(A().PlotlessBox()->isChecked());
    EXPECT_EQ(Plot().SX, sx);
    EXPECT_EQ(Plot().SObs, obs);
}

TEST_F(StarWindowTest, TheListRowIsEmphasisedAndAGlyphPressSelectsAndFramesItsRow)
{
    Open(kSmall);
    for (const char* name : {"A", "B", "C"}) Tick(name);
    ShowTab("Star");
    EXPECT_EQ(A().N(), (std::array<int, 3>{2, 2, 3}));
    for (const LineShape& line : ShapesOf<LineShape>(Plot())) EXPECT_EQ(line.BorderWidth, 1);
    A().SelectBox()->setCurrentRow(1); // B
    int strong = 0;
    for (const LineShape& line : ShapesOf<LineShape>(Plot())) strong += line.BorderWidth == 2;
    EXPECT_EQ(strong, 3);

    // A press in the second glyph's cell selects observation 2 and frames its glyph alone.
    emit A().StarCanvas()->MouseDown(300, 20);
    EXPECT_TRUE(RowSelected(1));
    EXPECT_EQ(data->DataBox()->selectionModel()->selectedRows().size(), 1);
    const auto frames = ShapesOf<RectShape>(Plot());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GT(frames[1].X, (Plot().Left + Plot().Right) / 2);
    EXPECT_LT(frames[1].Y, (Plot().Top + Plot().Bottom) / 2);
    // The empty fourth cell selects nothing and keeps the selection.
    emit A().StarCanvas()->MouseDown(300, 300);
    EXPECT_TRUE(RowSelected(1));

    // On another page a change of the list's row redraws nothing.
    ShowTab("Matrix");
    const std::size_t shapes = Plot().Vectors.Shapes.size();
    PlotTest::Choose(A().CorrelationMenu(), "Pearson");
    const std::size_t shaded = Plot().Vectors.Shapes.size();
    EXPECT_GT(shaded, shapes);
    A().SelectBox()->setCurrentRow(0);
    EXPECT_EQ(Plot().Vectors.Shapes.size(), shaded);
}

// A cell selected in the sheet, as a click selects one, frames its observation's glyph as a
// selected row does; a column selected whole frames none.
TEST_F(StarWindowTest, ACellSelectedInTheSheetFramesItsObservationsGlyph)
{
    Open(kSmall);
    for (const char* name : {"A", "B", "C"}) Tick(name);
    ShowTab("Star");
    ASSERT_EQ(ShapesOf<RectShape>(Plot()).size(), 1u);
    DataWindow::Access{*data}.Select(1, 2, 1, 2);
    window->DrawPlot();
    const auto frames = ShapesOf<RectShape>(Plot());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GT(frames[1].X, (Plot().Left + Plot().Right) / 2);
    EXPECT_LT(frames[1].Y, (Plot().Top + Plot().Bottom) / 2);
    data->DataBox()->SelectColumn(0, false);
    window->DrawPlot();
    EXPECT_EQ(ShapesOf<RectShape>(Plot()).size(), 1u);
}

TEST_F(StarWindowTest, TheStarPageDrawsFacesWhenTheShapeAsksAndOtherPagesLeaveTheGrid)
{
    Open(kSmall);
    for (const char* name : {"A", "B", "C"}) Tick(name);
    ShowTab("Star");
    // "Face" is no item of the popup; given one, the glyphs are faces: each has its two
    // ears and two pupils as ovals, which star and profile glyphs never draw.
    A().ShapeMenu()->addItem(QStringLiteral("Face"), 2); // the third shape, as the window files it
    PlotTest::Choose(A().ShapeMenu(), "Face");
    EXPECT_EQ(ShapesOf<OvalShape>(Plot()).size(), 3u * 4u);
    EXPECT_EQ(A().N()[2], 3);
    PlotTest::Choose(A().ShapeMenu(), "Profile");
    EXPECT_TRUE(ShapesOf<OvalShape>(Plot()).empty());
    EXPECT_FALSE(ShapesOf<LineShape>(Plot()).empty());
    for (const char* tab : {"Chi", "Curve", "Scatter", "Matrix"}) {
        ShowTab(tab);
        EXPECT_EQ(A().N(), (std::array<int, 3>{2, 2, 3})) << tab;
    }
    EXPECT_EQ(window->ShownCanvas(), A().MatrixCanvas());
}

// Past the bounds, the Star page and the Curve page's Andrews curves say why in lines that
// stay whole inside the canvas the window shows, at the window's opening size.
TEST_F(StarWindowTest, RefusalsStayWholeInsideTheWindow)
{
    QString table = QStringLiteral("A\tB\tC\n");
    const int rows = Multivariate::MostGlyphs + 1; // and more than MostCurveLines / 40 Andrews curves
    for (int i = 1; i <= rows; ++i) table += QStringLiteral("%1\t%2\t%3\n").arg(i % 7).arg(i % 11).arg(i % 13);
    Open(table);
    for (const char* name : {"A", "B", "C"}) Tick(name);
    struct Case {
        const char* page;
        const char* curve; // null: the page's own
        std::string sentence;
    };
    const Case cases[] = {
        {"Star", nullptr, "Too many observations to draw a glyph each: " + std::to_string(rows) + " (at most 2500)."},
        {"Curve", "Andrews", "Too many observations to draw a curve each: " + std::to_string(rows) + " (at most 2500)."},
    };
    for (const Case& c : cases) {
        ShowTab(c.page);
        if (c.curve) PlotTest::Choose(A().CurveMenu(), c.curve);
        EXPECT_EQ(PlotsTest::SentenceOffTheWindow(Plot(), *window->ShownCanvas(), *window, c.sentence), "") << c.page;
    }
}

TEST_F(StarWindowTest, DraggingOnTheScatterPageTurnsAndSpreadsAndAClickSelects)
{
    Open(kSmall);
    for (const char* name : {"A", "B", "C"}) Tick(name);
    ShowTab("Scatter");
    const int x = Plot().SX[2], y = Plot().SY[2];
    // Released where pressed: a click, which selects the observation under it.
    emit A().VectorCanvas()->MouseDown(x, y);
    emit A().VectorCanvas()->MouseUp(x, y);
    EXPECT_TRUE(RowSelected(1));
    EXPECT_EQ(A().Zoom(), 1);
    EXPECT_EQ(A().Rotate(), 0);

    emit A().VectorCanvas()->MouseDown(x, y);
    emit A().VectorCanvas()->MouseDrag(x + 30, y + 50);
    EXPECT_DOUBLE_EQ(A().Rotate(), 1);
    EXPECT_DOUBLE_EQ(A().Zoom(), 2);
    emit A().VectorCanvas()->MouseDrag(x, y - 100);
    EXPECT_EQ(A().Zoom(), 0);
    EXPECT_EQ(A().Rotate(), 0);
    // Every point at the canvas's centre pixel.
    ASSERT_EQ(UBound(Plot().SObs), 3);
    for (int k = 1; k <= UBound(Plot().SObs); ++k) {
        EXPECT_EQ(Plot().SX[At(k)], (Plot().Left + Plot().Right) / 2);
        EXPECT_EQ(Plot().SY[At(k)], (Plot().Top + Plot().Bottom) / 2);
    }
    emit A().VectorCanvas()->MouseUp(x + 3, y - 100);
    EXPECT_DOUBLE_EQ(A().Rotate(), 0.1);
    EXPECT_EQ(A().Zoom(), 0);
}

TEST_F(StarWindowTest, PointSizeKeysRedraw)
{
    Open(kSmall);
    Tick("A");
    Tick("B");
    struct Case {
        int Before;
        const char* Key;
        int After;
    };
    for (const Case c : {Case{3, "7", 7}, Case{12, "+", 12}, Case{9, "+", 10}, Case{0, "-", 0}, Case{5, "x", 5}}) {
        Plot().PointSize = c.Before;
        EXPECT_FALSE(window->Event_KeyDown(QString::fromLatin1(c.Key)));
        EXPECT_EQ(Plot().PointSize, c.After) << c.Key;
    }
    window->Event_KeyDown(QStringLiteral("6"));
    EXPECT_EQ(ShapesOf<OvalShape>(Plot()).front().Width, 12);
    // Typed while the list has the focus, they reach the plot too.
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    QCoreApplication::sendEvent(A().SelectBox(), &two);
    EXPECT_EQ(Plot().PointSize, 2);
}

// Two columns headed x: each row reaches its own column, ticked or unticked, and so does
// the selected row the star page emphasises. Ranges by hand: the first x 1 .. 4, the
// second 10 .. 30.
TEST_F(StarWindowTest, RowsOfASharedHeadingReachTheirOwnColumns)
{
    Open(QStringLiteral("x\tx\ty\tz\n1\t10\t5\t2\n2\t30\t6\t9\n4\t20\t8\t4\n"));
    VariableCheckList& list = *A().SelectBox();
    ASSERT_EQ(list.count(), 4);
    list.SetTicked(1, true);
    ASSERT_EQ(A().Cts(), 1);
    EXPECT_EQ(A().Maxs()[1], 30);
    list.SetTicked(0, true);
    ASSERT_EQ(A().Cts(), 2);
    EXPECT_EQ(A().Maxs()[1], 30);
    EXPECT_EQ(A().Maxs()[2], 4);
    // Unticking the second x leaves the first ticked.
    list.SetTicked(1, false);
    ASSERT_EQ(A().Cts(), 1);
    EXPECT_EQ(A().Maxs()[1], 4);

    // The second x, y and z plotted: the second x's row emphasises its ray in each of the
    // three glyphs.
    list.SetTicked(0, false);
    for (int row : {1, 2, 3}) list.SetTicked(row, true);
    ShowTab("Star");
    list.setCurrentRow(1);
    int strong = 0;
    for (const LineShape& line : ShapesOf<LineShape>(Plot())) strong += line.BorderWidth == 2;
    EXPECT_EQ(strong, 3);
}

TEST_F(StarWindowTest, AnEmptiedCellIsGoneAtTheNextActivation)
{
    Open(kSmall);
    for (const char* name : {"A", "B", "C"}) Tick(name);
    ASSERT_EQ(ModelTest::Items(A().P()), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(A().Maxs()[1], 4);
    // Observation 3 loses its A (the largest): not plotted, and A's range shrinks.
    DataWindow::Access{*data}.Edit(2, 0, QString());
    window->Event_Activate();
    EXPECT_EQ(ModelTest::Items(A().P()), (std::vector<int>{1, 2}));
    EXPECT_EQ(A().Maxs()[1], 2);
    // The four cells with A have two points each; B against C keeps all three.
    EXPECT_EQ(UBound(Plot().SObs), 4 * 2 + 2 * 3);
    // An activation without a change redraws nothing.
    const std::size_t shapes = Plot().Vectors.Shapes.size();
    Plot().Vectors.Shapes.pop_back();
    window->Event_Activate();
    EXPECT_EQ(Plot().Vectors.Shapes.size(), shapes - 1);
}

// The Chi page keeps its points between redraws of unchanged data; a changed value is a
// new set of distances at once, a point size alone is not.
TEST_F(StarWindowTest, TheChiPageRedrawsAChangedValueAtTheNextActivation)
{
    Open(kSmall);
    Tick("A");
    ShowTab("Chi");
    // One variable: the distances are the squared z-scores of 1, 2, 4 (divisor n - 1).
    auto largest = [](std::vector<double> x) {
        const double mean = (x[0] + x[1] + x[2]) / 3;
        double ss = 0, top = 0;
        for (double v : x) ss += (v - mean) * (v - mean);
        for (double v : x) top = std::max(top, (v - mean) * (v - mean) / (ss / 2));
        return top;
    };
    ASSERT_EQ(UBound(Plot().SObs), 3);
    EXPECT_NEAR(Plot().Xmax, largest({1, 2, 4}), 1e-12);
    Plot().PointSize = 5;
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("7")));
    EXPECT_NEAR(Plot().Xmax, largest({1, 2, 4}), 1e-12);
    DataWindow::Access{*data}.Edit(2, 0, QStringLiteral("40"));
    window->Event_Activate();
    ASSERT_EQ(UBound(Plot().SObs), 3);
    EXPECT_NEAR(Plot().Xmax, largest({1, 2, 40}), 1e-12);
    EXPECT_EQ(Plot().SObs[3], 3);
}

TEST_F(StarWindowTest, TheFaceFeaturesNameThePlottedVariablesInTurnAndTheSymbolCommandRedraws)
{
    Open(kSmall);
    // Ticked out of the data's order: the names follow the plotted positions, not the data's.
    for (const char* name : {"C", "A"}) Tick(name);
    for (int feature = 1; feature <= 20; ++feature)
        EXPECT_EQ(A().ChernoffMapWindow()->FeatureVariable(feature), feature % 2 ? "C" : "A") << feature;

    ASSERT_FALSE(Plot().Symbols);
    Plot().Vectors.Shapes.clear();
    EXPECT_TRUE(window->MenuAction(Command::EditSymbols));
    EXPECT_TRUE(Plot().Symbols);
    EXPECT_FALSE(Plot().Vectors.Shapes.empty());
    window->MenuAction(Command::EditSymbols);
    EXPECT_FALSE(Plot().Symbols);
}

TEST_F(StarWindowTest, ClosingTakesTheFaceFeatureWindowAlong)
{
    Open(kSmall);
    QPointer<ChernoffControlWindow> features = A().ChernoffMapWindow();
    ASSERT_TRUE(features);
    window->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!features || !features->isVisible());
    EXPECT_TRUE(data->Children()[1].isNull());
}

TEST_F(StarWindowTest, SaveWritesThePageShownAndARowDragsOutItsName)
{
    Open(kSmall);
    Tick("A");
    Tick("C");
    A().FastBox()->setChecked(true);
    // The faster matrix is only in the bitmap: the file still holds the matrix.
    const QString svg = folder.filePath(QStringLiteral("matrix.svg"));
    {
        FixedPictureFile chosen(svg);
        EXPECT_TRUE(window->MenuAction(Command::FileSave));
        EXPECT_EQ(chosen.Asked, 1);
    }
    QFile saved(svg);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray picture = saved.readAll();
    EXPECT_TRUE(picture.contains(">A<") || picture.contains("A</"));
    EXPECT_EQ(UBound(Plot().SObs), 6);

    const QModelIndex row = A().SelectBox()->model()->index(1, 0);
    std::unique_ptr<QMimeData> dragged(A().SelectBox()->model()->mimeData({row}));
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->text(), "B");
}
