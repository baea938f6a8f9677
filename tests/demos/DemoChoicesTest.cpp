// The demonstrations' choices as one value: each window opened through its Learn item, its
// controls set away from their defaults through Access, its Choices taken by a second window
// of its kind opened afresh, which then shows what the first showed (its visible texts and
// its plot's picture as Edit > Copy copies it) and writes the same value. A value the window cannot take
// (a name it lacks, a number off its slider, a value of another kind) is named and leaves the
// control as the window had it. The law of large numbers and the sampling variability sheet,
// windows of a data window, take their variables by heading, and a variable gone is named.
#include "DiscreteProbWindowAccess.h"
#include "ProbabilityWindowAccess.h"
#include "SamplingVariabilityAccess.h"
#include "teaching/CorrelationWindowAccess.h"
#include "teaching/DiscreteWindowAccess.h"
#include "teaching/LargeWindowAccess.h"
#include "teaching/LeastSquaresDemoWindowAccess.h"
#include "teaching/NoiseWindowAccess.h"
#include "teaching/OutlierWindowAccess.h"
#include "teaching/PowerWindowAccess.h"
#include "teaching/RandomWindowAccess.h"

#include "analyses/DataFixtures.h"
#include "app/AppHarness.h"
#include "model/SheetModel.h"
#include "plot/Canvas.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a window shows: the texts of its visible controls in the order they were made (a
// label's or a field's text, a popup's item, a box's tick, a slider's value, a panel's
// page), then the picture of its plot as Edit > Copy copies it.
QString Seen(const QWidget& window, const PlotClass* plot)
{
    // One string per visible control, then one for the picture, so a single string comparison
    // covers texts, ticks, slider positions and pixels together.
    QStringList seen;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so the answer does not depend on the window
        // itself being on screen. Controls on a tab page that is not in front are skipped; their
        // values are compared through the Choices value instead.
        if (!control->isVisibleTo(&window)) continue;
        // None of these classes derives from another in the chain, so the order of the casts is
        // free. A control of some other kind, such as a push button, adds nothing.
        if (const auto* label = qobject_cast<const QLabel*>(control))
            seen << label->text();
        else if (const auto* field = qobject_cast<const QLineEdit*>(control))
            seen << field->text();
        else if (const auto* popup = qobject_cast<const QComboBox*>(control))
            seen << popup->currentText();
        else if (const auto* box = qobject_cast<const QCheckBox*>(control))
            seen << box->text() + (box->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
        else if (const auto* slider = qobject_cast<const QSlider*>(control))
            seen << QString::number(slider->value());
        else if (const auto* panel = qobject_cast<const QTabWidget*>(control))
            seen << panel->tabText(panel->currentIndex());
        else if (const auto* bar = qobject_cast<const QProgressBar*>(control))
            seen << QString::number(bar->value());
    }
    // Without a plot the texts alone are compared.
    if (plot) {
        // The picture Edit > Copy puts on the clipboard, by its size and a digest of its pixels.
        Graphs::CopyPicture(*plot);
        // The clipboard is shared by the whole program, so it is read straight after the copy,
        // before something else can replace its content.
        const QImage picture = QGuiApplication::clipboard()->image();
        // The byte count covers whole scan lines. Two pictures agree only if their bytes do, so a
        // curve shifted by one pixel gives another digest.
        const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        seen << QStringLiteral("picture %1x%2 %3")
                    .arg(picture.width())
                    .arg(picture.height())
                    .arg(QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex()));
    }
    // The separator keeps neighbouring texts apart: "1" and "23" do not read the same as "12" and
    // "3".
    return seen.join(u'\n');
}

// QJsonObject keeps its keys sorted, so equal objects give equal text whatever order they were
// filled in. Expected texts in this file must therefore list their keys in that order and hold no
// spaces between tokens.
QString Json(const QJsonObject& value) { return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)); }

// Text that does not parse gives an empty object and no error, so a slip in a table row shows up
// as values that were not refused, or not set, as expected.
QJsonObject FromJson(const char* text) { return QJsonDocument::fromJson(text).object(); }

// OpenLearn starts a window from a known state and SeenIn reads it. Two windows of one kind can be
// compared because both begin at the same place in the random sequence.
class DemoChoicesTest : public AppHarness {
protected:
    // The window the Learn item opened, in front; the random points it makes are the same
    // for every window opened so.
    QWidget* OpenLearn(const char* item)
    {
        // Without this the second window would go on where the first stopped, and windows that
        // plot random points would differ before a choice was made.
        random.Next = 0;
        const int before = Documents();
        app.Dispatch(QString::fromLatin1(item));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers check the returned pointer themselves.
        EXPECT_EQ(Documents(), before + 1) << item;
        QWidget* window = frame.FrontDocument();
        // Lets pending layout and paint events run, so that the caller finds the window drawn.
        QCoreApplication::processEvents();
        return window;
    }
    // The cast is dereferenced as it stands, so the argument must be a non-null DocumentWindow;
    // the tests assert non-null before they come here.
    static DocumentWindow& Document(QWidget* window) { return *dynamic_cast<DocumentWindow*>(window); }
    static const PlotClass* PlotOf(QWidget* window)
    {
        // A window that is not a DemoWindow gives null, and Seen then leaves the picture out.
        const auto* demo = dynamic_cast<const DemoWindow*>(window);
        return demo ? demo->Plot() : nullptr;
    }
    static QString SeenIn(QWidget* window)
    {
        // A changed control may have left a repaint pending; it has to run before the plot is
        // copied.
        QCoreApplication::processEvents();
        return Seen(*window, PlotOf(window));
    }

    // Fixed numbers in place of chance. Setting Next to 0 starts the sequence over.
    Platform::SequenceRandom random{{0.12, 0.83, 0.47, 0.29, 0.66, 0.91, 0.05, 0.38, 0.74, 0.57, 0.21, 0.95, 0.33}};
};

// One demonstration: its Learn item and the choices made in it, away from every default.
struct DemoCase {
    // Dispatched to open the window, and named in the trace when a check fails.
    const char* Item;
    // Runs once, on the first window, after its defaults have been read. The second window must
    // reach the same state through TakeChoices alone.
    std::function<void(QWidget&)> Choose;
};

// The window type given must be the one the item opens: the result of the cast is dereferenced
// without a check, so a row pairing an item with another type would fail there.
template <class Window>
typename Window::Access Reach(QWidget& window)
{
    return {*qobject_cast<Window*>(&window)};
}

// An item may have several rows, since one pass shows a single page in front and one way of
// typing. A new row must alter both the written value and something visible in the freshly opened
// window, or the test's two inequality checks fail.
const DemoCase kDemoCases[] = {
    {"LearnCorrelation", [](QWidget& w) { Reach<CorrelationWindow>(w).CorrelationSlider()->setValue(-63); }},
    {"LearnDistributions",
     [](QWidget& w) {
         // Sliders hold whole numbers: 31 stands for p = 0.31 and 47 for λ = 47 / 20 = 2.35. The
         // controls of the other pages are set too, though the Wilcoxon page ends up in front, so
         // the value has to carry pages that are out of sight.
         auto a = Reach<DiscreteProbWindow>(w);
         a.NSlider()->setValue(17);
         a.PSlider()->setValue(31);
         a.LambdaSlider()->setValue(47);
         a.SRNSlider()->setValue(6);
         a.NaSlider()->setValue(5);
         a.NbSlider()->setValue(7);
         // The flags are written directly, without clicks. Bars 4 and 5 exist because n is 17; a
         // flag set here must lie inside its array.
         a.BinomialSelect()[4] = a.BinomialSelect()[5] = true;
         a.WilcoxonSelect()[3] = true;
         a.ProbabilityPanel()->setCurrentIndex(3);
         a.ApproxBox()->setChecked(true);
     }},
    {"LearnDistributions",
     [](QWidget& w) {
         auto a = Reach<DiscreteProbWindow>(w);
         // The same window with the Poisson page in front: λ is 61 / 20 = 3.05 and two bars that
         // are not neighbours are selected.
         a.PoissonSelect()[2] = a.PoissonSelect()[9] = true;
         a.LambdaSlider()->setValue(61);
         a.ProbabilityPanel()->setCurrentIndex(1);
     }},
    {"LearnContinuousDistributions",
     [](QWidget& w) {
         auto a = Reach<ProbabilityWindow>(w);
         a.ProbabilityPanel()->setCurrentIndex(3);
         a.NumDFSlider()->setValue(4);
         a.DenDFSlider()->setValue(13);
         a.DFSlider()->setValue(7);
         a.StatField()->setText(QStringLiteral("2.75"));
         // setText does not send textEdited, which Qt keeps for typing by the user. It is emitted
         // by hand so that the window treats the statistic as typed in.
         emit a.StatField()->textEdited(a.StatField()->text());
     }},
    {"LearnContinuousDistributions",
     [](QWidget& w) {
         auto a = Reach<ProbabilityWindow>(w);
         a.DirectionMenu()->setCurrentIndex(1);
         a.PField()->setText(QStringLiteral("0.1"));
         // As with the statistic above, but for the probability, so the two rows together cover
         // both fields a user can type in.
         emit a.PField()->textEdited(a.PField()->text());
         a.QDFSlider()->setValue(33);
         a.GroupsSlider()->setValue(5);
         a.ChiDFSlider()->setValue(9);
     }},
    {"LearnDiscreteProbability",
     [](QWidget& w) {
         auto a = Reach<DiscreteWindow>(w);
         a.NField()->setText(QStringLiteral("12"));
         // The leading blank tests that a text which is not in its tidiest form comes through the
         // same in both windows.
         a.PField()->setText(QStringLiteral(" 0.3"));
         a.XField()->setText(QStringLiteral("4"));
         a.LambdaField()->setText(QStringLiteral("2.5"));
         a.PoissonXField()->setText(QStringLiteral("3"));
         a.DistributionPanel()->setCurrentIndex(1);
     }},
    {"LearnLeastSquares",
     [](QWidget& w) {
         auto a = Reach<LeastSquaresDemoWindow>(w);
         a.ObjectiveMenu()->setCurrentIndex(1);
         a.LSCheck()->setChecked(true);
         a.InterceptSlider()->setValue(37);
         a.SlopeSlider()->setValue(71);
     }},
    {"LearnLSOutliers",
     [](QWidget& w) {
         auto a = Reach<OutlierWindow>(w);
         // Sends the canvas's own signal with a position in pixels, so no real mouse is needed to
         // move the point.
         emit a.ScatterPlot()->MouseDrag(300, 40);
     }},
    {"LearnPower",
     [](QWidget& w) {
         auto a = Reach<PowerWindow>(w);
         a.nSlider()->setValue(23);
         a.AlphaSlider()->setValue(1);
         // Read after the sliders have moved, so the edges are those of the plot as it then
         // stands.
         const PlotClass& plot = *qobject_cast<PowerWindow*>(&w)->Plot();
         // The position is worked out from the plot's edges, not fixed in pixels. With edges at 60
         // and 360 the click falls at (60 + 360) / 3 = 140, and halfway down.
         emit a.PowerPlot()->MouseDown((plot.Left + plot.Right) / 3, (plot.Top + plot.Bottom) / 2);
     }},
    {"LearnNoise",
     [](QWidget& w) {
         auto a = Reach<NoiseWindow>(w);
         a.SampleMenu()->setCurrentIndex(5);
         // The colour comes before the method and the dice, because what those two accept depends
         // on the colour.
         a.ColourMenu()->setCurrentIndex(1);
         a.MethodMenu()->setCurrentIndex(2);
         a.DiceCheck()->setChecked(true);
     }},
    {"LearnRandomNumbers",
     [](QWidget& w) {
         auto a = Reach<RandomWindow>(w);
         a.VariableField()->setText(QStringLiteral("Heights"));
         a.DistributionPanel()->setCurrentIndex(1);
         a.NormalMean()->setText(QStringLiteral("170"));
         a.NormalStandardDeviation()->setText(QStringLiteral("8.5"));
         a.LowerField()->setText(QStringLiteral("-3"));
         // 30 spelled with an exponent, a spelling that would be lost if the text were turned into
         // a number and back.
         a.UpperField()->setText(QStringLiteral("3e1"));
         a.IntegerBox()->setChecked(true);
         a.SumMenu()->setCurrentIndex(2);
         a.ExponentialMeanField()->setText(QStringLiteral("0.25"));
         a.SampleMenu()->setCurrentIndex(8);
     }},
};

TEST_F(DemoChoicesTest, ASecondWindowTakingTheFirstsChoicesShowsWhatItShowsAndWritesTheSameValue)
{
    for (const DemoCase& c : kDemoCases) {
        SCOPED_TRACE(c.Item);
        QWidget* first = OpenLearn(c.Item);
        ASSERT_NE(first, nullptr);
        // Value and appearance are both read before Choose runs, as the baseline for the checks
        // below.
        const QJsonObject defaults = Document(first).Choices();
        const QString fresh = SeenIn(first);
        c.Choose(*first);
        const QJsonObject choices = Document(first).Choices();
        const QString shown = SeenIn(first);
        // The choices change the value and what the window shows.
        EXPECT_NE(Json(choices), Json(defaults));
        // Without these two checks a row that changed nothing would pass, even if TakeChoices did
        // nothing.
        EXPECT_NE(shown, fresh);

        QWidget* second = OpenLearn(c.Item);
        ASSERT_NE(second, nullptr);
        // The first window is still open, so this makes sure that the item opened another one and
        // did not bring the first back.
        ASSERT_NE(second, first);
        // The second window must start from the defaults, untouched by the first. Otherwise its
        // later match with the first would prove nothing about TakeChoices.
        EXPECT_EQ(SeenIn(second), fresh);
        // An empty list means that no value was refused.
        EXPECT_EQ(Document(second).TakeChoices(choices), QStringList());
        EXPECT_EQ(SeenIn(second), shown);
        EXPECT_EQ(Json(Document(second).Choices()), Json(choices));
        frame.Area()->closeAllSubWindows();
        // Deletions asked for by deleteLater wait for the event loop. Sending them here carries
        // them out before the next row opens its windows; first and second must not be used after
        // this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A value the window cannot take: what is named, and the value the window writes after it
// (the controls it could not set as a fresh window has them).
struct RefusedCase {
    const char* Item;
    // JSON as a user's file might hold it. A row may mix values that fit with values that do not.
    const char* Taken;
    // The messages in the order the window gives them, which need not be that of Taken: the random
    // numbers row lists observations first but has it named last.
    QStringList NotTaken;
    // Compared character for character with the compact text, so keys are sorted and controls not
    // mentioned in Taken appear with their defaults.
    const char* Written;
};

// A refused value does not hold up the others: "Interval", "Brown" and the sum of 4 are taken
// beside refused neighbours. A compound value is refused whole: of the bars [3, 51], 51 lies past
// the last binomial flag, 50, and bar 3 is not selected either. Messages quote the value as JSON
// writes it, so strings keep their quotes and 1e300 reads 1e+300.
const RefusedCase kRefusedCases[] = {
    {"LearnPower",
     R"({"n": 500, "alpha": 0.07, "mark": "far"})",
     {QStringLiteral("Power: n = 500 could not be taken"), QStringLiteral(R"(Power: mark = "far" could not be taken)")},
     R"({"alpha":0.07,"mark":null,"n":10})"},
    {"LearnCorrelation",
     R"({"rho": 0.505})",
     {QStringLiteral("Correlation Demo: rho = 0.505 could not be taken")},
     R"({"rho":0})"},
    {"LearnContinuousDistributions",
     R"({"page": "Gamma", "tDF": 2.5, "direction": "Interval", "typedIn": "Both"})",
     {QStringLiteral(R"(Continuous Distributions: page = "Gamma" could not be taken)"),
      QStringLiteral("Continuous Distributions: tDF = 2.5 could not be taken"),
      QStringLiteral(R"(Continuous Distributions: typedIn = "Both" could not be taken)")},
     R"({"chiSquareDF":2,"denominatorDF":2,"direction":"Interval","groups":2,"numeratorDF":2,"page":"Normal",)"
     R"("rangeDF":20,"tDF":10,"typed":"0.0250","typedIn":"Probability"})"},
    // Voss is a method of pink noise, and brown noise throws no dice of the user's.
    {"LearnNoise",
     R"({"colour": "Brown", "method": "Voss", "dice": true, "notes": 48})",
     {QStringLiteral(R"(Noise: notes = 48 could not be taken)"),
      QStringLiteral(R"(Noise: method = "Voss" could not be taken)"),
      QStringLiteral("Noise: dice = true could not be taken")},
     R"({"colour":"Brown","dice":false,"method":"Discrete","notes":32})"},
    {"LearnDistributions",
     R"({"selectedBars": {"Binomial": [3, 51]}, "p": 1.5, "normalApproximation": 1})",
     {QStringLiteral("Discrete Distributions: p = 1.5 could not be taken"),
      QStringLiteral("Discrete Distributions: normalApproximation = 1 could not be taken"),
      QStringLiteral(R"(Discrete Distributions: selectedBars = {"Binomial":[3,51]} could not be taken)")},
     R"({"lambda":5,"n":10,"nA":2,"nB":2,"normalApproximation":false,"p":0.5,)"
     R"("selectedBars":{"Binomial":[],"Poisson":[],"SignedRank":[],"Wilcoxon":[]},"signedRankN":10,"tab":"Binomial"})"},
    {"LearnRandomNumbers",
     R"({"observations": 7, "integer": "yes", "name": 3, "sum": 4})",
     {QStringLiteral("Random Numbers: name = 3 could not be taken"),
      QStringLiteral(R"(Random Numbers: integer = "yes" could not be taken)"),
      QStringLiteral("Random Numbers: observations = 7 could not be taken")},
     R"({"exponentialMean":"1.0","integer":false,"lower":"0.0","mean":"0.0","name":"Normal","observations":5,)"
     R"("standardDeviation":"1.0","sum":4,"tab":"Normal","upper":"1.0"})"},
    {"LearnLSOutliers", R"({"redPoint": {"x": 0.5, "y": 1e300}})",
     {QStringLiteral(R"(Least-Squares Outliers: redPoint = {"x":0.5,"y":1e+300} could not be taken)")},
     R"({"redPoint":null})"},
};

TEST_F(DemoChoicesTest, AValueTheWindowCannotTakeIsNamedAndLeavesItsControlAsTheWindowHadIt)
{
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.Item);
        QWidget* window = OpenLearn(c.Item);
        ASSERT_NE(window, nullptr);
        // Comes before Choices, because the value written next must show what the refusals left
        // behind.
        EXPECT_EQ(Document(window).TakeChoices(FromJson(c.Taken)), c.NotTaken);
        EXPECT_EQ(Json(Document(window).Choices()), QString::fromLatin1(c.Written));
        frame.Area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The law of large numbers on data whose first and third columns share a heading.
class LargeChoicesTest : public AppHarness {
protected:
    void SetUp() override
    {
        // Two columns named Height with different numbers, so a choice that landed on the wrong
        // one would give another curve.
        ShowData(AnalysesTest::DataFromText(QStringLiteral("Height\tGroup\tHeight\n"
                                                           "160\ta\t1.2\n"
                                                           "172\tb\t3.4\n"
                                                           "181\ta\t2.2\n"
                                                           "158\tb\t5.1\n")));
    }
    LargeWindow* Open()
    {
        LargeWindow* window = OpenThrough<LargeWindow>("LearnLargeNumbers");
        EXPECT_NE(window, nullptr);
        return window;
    }
    // The curve drawn to its end, as the user sees it.
    static QString Finished(LargeWindow& window)
    {
        // Steps the window by hand as many times as a full curve has draws, so the picture does
        // not depend on how far an animation has got.
        for (int i = 0; i < LargeWindow::Draws; ++i) window.Step();
        return Seen(window, window.CurrentPlot());
    }

    Platform::SequenceRandom random{{0.12, 0.83, 0.47, 0.29, 0.66, 0.91, 0.05, 0.38, 0.74, 0.57, 0.21, 0.95, 0.33}};
};

TEST_F(LargeChoicesTest, TheVariableIsTakenByItsHeadingAndItsPlaceAmongColumnsOfThatHeading)
{
    LargeWindow* first = Open();
    ASSERT_NE(first, nullptr);
    LargeWindow::Access a{*first};
    a.MeanBox()->setChecked(true);
    // Rewound just before the menu changes, since that change draws the sample that is compared
    // later.
    random.Next = 0;
    a.VariableMenu()->setCurrentIndex(2); // the second "Height": a fresh sample of it
    const QJsonObject choices = first->Choices();
    // The popup index 2 counts columns from 0, while "among" counts from 1 within one heading: the
    // third column is the second Height.
    EXPECT_EQ(Json(choices), R"({"showMean":true,"variable":{"among":2,"heading":"Height"}})");
    const QString shown = Finished(*first);

    LargeWindow* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->TakeChoices(choices), QStringList());
    // Opening the window and taking the choices may already have used random numbers. Rewinding
    // and updating draws the sample again from the start, as the first window's was drawn.
    random.Next = 0;
    second->UpdateWindow();
    EXPECT_EQ(Finished(*second), shown);
    EXPECT_EQ(Json(second->Choices()), Json(choices));
}

TEST_F(LargeChoicesTest, AVariableGoneIsNamedAndThePopupKeepsTheWindowsOwnChoice)
{
    struct Gone {
        const char* Taken;
        const char* Named;
    };
    // The data has two columns named Height, so "among" 3 finds none. The last row gives a bare
    // string where an object is expected; that is a value of the wrong kind, not a missing
    // variable, and gets the other message.
    const Gone cases[] = {
        {R"({"showMean": true, "variable": {"heading": "Weight"}})", "Law of Large Numbers: the variable Weight is gone"},
        {R"({"showMean": true, "variable": {"heading": "Height", "among": 3}})",
         "Law of Large Numbers: the variable Height is gone"},
        // Headings differ from one another in their letter case too.
        {R"({"showMean": true, "variable": {"heading": "height"}})", "Law of Large Numbers: the variable height is gone"},
        {R"({"showMean": true, "variable": "Height"})", R"(Law of Large Numbers: variable = "Height" could not be taken)"},
    };
    for (const Gone& c : cases) {
        SCOPED_TRACE(c.Taken);
        LargeWindow* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->TakeChoices(FromJson(c.Taken)), QStringList{QString::fromLatin1(c.Named)});
        window->UpdateWindow();
        // The mean box is ticked although the variable was refused. "among" is left out when the
        // column is the first of its heading.
        EXPECT_EQ(Json(window->Choices()), R"({"showMean":true,"variable":{"heading":"Height"}})");
        EXPECT_EQ(LargeWindow::Access{*window}.VariableMenu()->currentIndex(), 0);
    }
}

// The sampling variability sheet on data whose second and fourth columns share a heading.
class SamplingChoicesTest : public AppHarness {
protected:
    void SetUp() override
    {
        source = ShowData(AnalysesTest::DataFromText(QStringLiteral("X\tY\tG\tY\n"
                                                                    "1\t2\ta\t7\n"
                                                                    "2\t3\tb\t5\n"
                                                                    "3\t5\ta\t9\n"
                                                                    "4\t4\tb\t6\n"
                                                                    "10\t11\tc\t2\n")));
    }
    SamplingVariability* Open()
    {
        // Generating samples leaves the generated data in front. The source is brought back so
        // that the next sheet offers its columns and not those of the samples.
        app.ChangeFrontDataWindow(source);
        app.Dispatch(QStringLiteral("LearnSamplingVariability"));
        // The search goes by type alone, so a sheet opened earlier must be gone by now; Generated
        // sends the pending deletions that see to this.
        auto* sheet = frame.findChild<SamplingVariability*>();
        EXPECT_NE(sheet, nullptr);
        return sheet;
    }
    // The data window the sheet generates, as TAB text, from the start of the random sequence.
    QString Generated(SamplingVariability& sheet)
    {
        random.Next = 0;
        SamplingVariability::Access{sheet}.GenerateButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const DataWindow* generated = Front();
        // An empty text stands for no new data window. The caller asserts that the first result is
        // not empty, or two failures would compare as equal.
        if (!generated || generated == source) return {};
        const SheetModel& cells = *generated->Model().Sheet();
        QStringList lines;
        // Row -1 stands for the headings, so a change in a column's name shows up as well as one
        // in a cell.
        for (int row = -1; row < cells.RowCount(); ++row) {
            QStringList line;
            for (int c = 0; c < cells.ColumnCount(); ++c) line << (row < 0 ? cells.Heading(c) : cells.Cell(row, c));
            lines << line.join(u'\t');
        }
        return lines.join(u'\n');
    }

    // Kept from SetUp, both to reopen sheets on this data and to tell it from a generated window.
    DataWindow* source = nullptr;
    Platform::SequenceRandom random{{0.12, 0.83, 0.47, 0.29, 0.66, 0.91, 0.05, 0.38, 0.74, 0.57, 0.21, 0.95, 0.33}};
};

TEST_F(SamplingChoicesTest, ASecondSheetTakingTheFirstsChoicesGeneratesTheSameSamples)
{
    SamplingVariability* first = Open();
    ASSERT_NE(first, nullptr);
    SamplingVariability::Access a{*first};
    // The response popup starts with the first column, so X, Y, G, Y puts the second Y at 3. The
    // predictor popup has one entry before the columns, so X is at 1 there.
    a.VariableMenu()->setCurrentIndex(3);  // the second "Y"
    a.PredictorMenu()->setCurrentIndex(1); // X
    a.SampleMenu()->setCurrentIndex(2);    // 16
    const QJsonObject choices = first->Choices();
    EXPECT_EQ(Json(choices), R"({"predictor":{"heading":"X"},"response":{"among":2,"heading":"Y"},"sampleSize":16})");
    // Taken after Choices, since generating may close the sheet; first is not used again.
    const QString generated = Generated(*first);
    ASSERT_FALSE(generated.isEmpty());

    SamplingVariability* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->TakeChoices(choices), QStringList());
    EXPECT_EQ(Json(second->Choices()), Json(choices));
    EXPECT_EQ(Generated(*second), generated);
}

TEST_F(SamplingChoicesTest, VariablesGoneAreNamedAndTheSheetKeepsItsOwnChoices)
{
    SamplingVariability* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    const QJsonObject choices = FromJson(R"({"response": {"heading": "Weight"}, "predictor": {"heading": "Y", "among": 3},
                                             "sampleSize": 25})");
    // The response is named before the predictor. The data has two columns named Y, so a third is
    // reported gone just like a heading that does not exist.
    EXPECT_EQ(sheet->TakeChoices(choices), (QStringList{QStringLiteral("Sampling Variability: the variable Weight is gone"),
                                                        QStringLiteral("Sampling Variability: the variable Y is gone")}));
    // The response stays at the first column and the predictor at none, written as null, while the
    // sample size is still taken.
    EXPECT_EQ(Json(sheet->Choices()), R"({"predictor":null,"response":{"heading":"X"},"sampleSize":25})");
}

} // namespace
