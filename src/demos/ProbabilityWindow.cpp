/*
 * Keeps a probability field and a statistic field in step for the distribution of the tab in
 * front, and plots the result. StatChange remembers which field was typed in last; a new page,
 * direction or slider position goes through Recalculate, which converts from that field into the
 * other and redraws. The controls of all pages are children of the window, grouped in pages_, and
 * ProbabilityPanel_Change shows one group and hides the rest. The drawing methods read the
 * statistic back from its field, so the field has to be written before they run.
 */
#include "demos/ProbabilityWindow.h"

#include "demos/Choices.h"
#include "demos/ContinuousPlots.h"
#include "demos/FieldNumber.h"
#include "demos/TableGenerator.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"
#include "windowkit/ChoiceTaker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>

using ContinuousPlots::Direction;
using ProbabilityConversions::Distribution;

namespace {

// All the canvases share this place, inside the tab panel, and only the one of the page in front
// is visible.
constexpr QRect CanvasPlace{20, 114, 410, 201};

// The pages in the order the constructor builds them.
constexpr std::array<Choices::Captioned<Distribution>, 5> kPages{{
    {Distribution::Normal, "Normal", "Normal"},
    {Distribution::Students, "t", "Students"},
    {Distribution::ChiSquare, "Chi-Square", "ChiSquare"},
    {Distribution::F, "F", "F"},
    {Distribution::StudentizedRange, "Q", "StudentizedRange"},
}};

// The order is that of the menu's items, because an item's index is turned back into its direction
// through this table.
constexpr std::array<Choices::Captioned<Direction>, 3> kDirections{{
    {Direction::Left, "Left", "Left"},
    {Direction::Interval, "Interval", "Interval"},
    {Direction::Right, "Right", "Right"},
}};

// The field the user typed in last, which drives the other.
enum class TypedField { Probability, Statistic };
// These names are what Choices stores under "typedIn", so changing one would make stored choices
// unreadable.
constexpr std::array<WindowChoices::Named<TypedField>, 2> kTypedFields{{
    {TypedField::Probability, "Probability"},
    {TypedField::Statistic, "Statistic"},
}};

} // namespace

ProbabilityWindow::ProbabilityWindow() : DemoWindow(QStringLiteral("Continuous Distributions"), QSize(450, 340))
{
    // The labels and fields made before the first entry of pages_ belong to no page and stay
    // visible on every tab.
    MakeText(QStringLiteral("Probability:"), {10, 12, 80, 22}, Qt::AlignRight | Qt::AlignVCenter);
    // The two initial texts must agree with each other and with the initial direction, since the
    // constructor converts nothing: an upper tail of 0.025 is cut off at 1.960.
    PField = new QLineEdit(QStringLiteral("0.0250"), this);
    Place(PField, {95, 12, 100, 22}, Left | Top);
    MakeText(QStringLiteral("Statistic:"), {210, 12, 80, 22}, Qt::AlignRight | Qt::AlignVCenter);
    StatField = new QLineEdit(QStringLiteral("+1.960"), this);
    Place(StatField, {295, 12, 100, 22}, Left | Top);

    // The tabs hold empty widgets and serve only for choosing. Qt stacks a later child above its
    // earlier siblings, so the panel has to be created before the controls that lie on it.
    ProbabilityPanel = new QTabWidget(this);
    for (const QString& caption : Choices::Captions(kPages)) ProbabilityPanel->addTab(new QWidget, caption);
    Place(ProbabilityPanel, {13, 46, 424, 274}, Left | Top | Right | Bottom);

    // Each new entry opens a page, and the Make functions add what they create to the last one.
    // The blocks therefore have to come in the order of kPages, or a tab would show another page's
    // controls.
    pages_.emplace_back();
    MakeText(QStringLiteral("Direction:"), {30, 82, 70, 22});
    DirectionMenu = new QComboBox(this);
    DirectionMenu->addItems(Choices::Captions(kDirections));
    DirectionMenu->setCurrentIndex(Choices::IndexOf(kDirections, Direction::Right));
    Place(DirectionMenu, {105, 82, 110, 22}, Left | Top);
    pages_.back().push_back(DirectionMenu);
    NormalCanvas = MakeCanvas();

    pages_.emplace_back();
    // The range is lowest, highest and initial value. The label does not follow this slider by
    // itself: DrawStudents writes it.
    DFSlider = MakeParameter(QStringLiteral("Degrees of freedom:"), 30, 130, 200, {1, 100, 10}, DFText, false);
    tCanvas = MakeCanvas();

    pages_.emplace_back();
    ChiDFSlider = MakeParameter(QStringLiteral("Degrees of freedom:"), 30, 130, 200, {1, 20, 2}, ChiDFText);
    ChiCanvas = MakeCanvas();

    pages_.emplace_back();
    NumDFSlider = MakeParameter(QStringLiteral("DF Numerator:"), 22, 95, 70, {1, 20, 2}, NumDFText);
    DenDFSlider = MakeParameter(QStringLiteral("DF Denominator:"), 226, 105, 66, {2, 50, 2}, DenDFText);
    FCanvas = MakeCanvas();

    pages_.emplace_back();
    QDFSlider = MakeParameter(QStringLiteral("DF:"), 22, 28, 125, {1, 100, 20}, QDFText);
    GroupsSlider = MakeParameter(QStringLiteral("Groups:"), 216, 55, 125, {2, 20, 2}, GroupsText);
    QCanvas = MakeCanvas();
    auto* notAvailable = new QLabel(QStringLiteral("Plot not available."), this);
    notAvailable->setAlignment(Qt::AlignCenter);
    Place(notAvailable, {20, 220, 410, 22}, Left | Right | Bottom);
    pages_.back().push_back(notAvailable);

    // Qt sends textEdited for the user's typing but not for setText, so writing the result into
    // one field does not start the conversion back.
    connect(PField, &QLineEdit::textEdited, this, &ProbabilityWindow::PField_TextEdited);
    connect(StatField, &QLineEdit::textEdited, this, &ProbabilityWindow::StatField_TextEdited);
    // Connected after everything is built, since a signal from the menu or the tabs would
    // otherwise reach sliders and canvases that do not exist yet.
    connect(ProbabilityPanel, &QTabWidget::currentChanged, this, &ProbabilityWindow::ProbabilityPanel_Change);
    connect(DirectionMenu, &QComboBox::currentIndexChanged, this, &ProbabilityWindow::Recalculate);
    connect(NormalCanvas, &Canvas::Painting, this, &ProbabilityWindow::DrawNormal);
    connect(tCanvas, &Canvas::Painting, this, &ProbabilityWindow::DrawStudents);
    connect(ChiCanvas, &Canvas::Painting, this, &ProbabilityWindow::DrawChiSquare);
    connect(FCanvas, &Canvas::Painting, this, &ProbabilityWindow::DrawF);
    // Shows the first page and hides the others without converting, so the initial texts stay.
    ProbabilityPanel_Change(-1);
}

QLabel* ProbabilityWindow::MakeText(const QString& text, QRect designed, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(alignment);
    Place(label, designed, Left | Top);
    // Without an open page the label is left out of the groups and is never hidden.
    if (!pages_.empty()) pages_.back().push_back(label);
    return label;
}

// One parameter of the page being built, in a row from column left: its caption, the
// label of its value and its slider. The label follows the slider at once, except where
// the page's drawing writes it (the t page, so that it shows the plotted df).
QSlider* ProbabilityWindow::MakeParameter(const QString& caption, int left, int captionWidth, int sliderWidth,
                                          Range range, QLabel*& valueText, bool labelFollows)
{
    MakeText(caption, {left, 82, captionWidth, 22});
    // valueText refers to the caller's member, which is set here. With left 30 and caption width
    // 130, the value takes 163 to 193 and the slider starts at 195.
    valueText = MakeText(QString::number(range.Initial), {left + captionWidth + 3, 82, 30, 22});
    QSlider* slider = MakeSlider(range.Low, range.High, range.Initial, {left + captionWidth + 35, 82, sliderWidth, 22});
    pages_.back().push_back(slider);
    if (labelFollows) following_.emplace_back(slider, valueText);
    // Connected once the slider has its initial value. The labels come first, so they are right
    // even if the conversion gives no statistic and nothing is redrawn.
    connect(slider, &QSlider::valueChanged, this, [this] {
        ShowParameters();
        Recalculate();
    });
    return slider;
}

void ProbabilityWindow::ShowParameters()
{
    for (const auto& [slider, label] : following_) label->setText(QString::number(slider->value()));
}

Canvas* ProbabilityWindow::MakeCanvas()
{
    auto* canvas = new Canvas(this);
    Place(canvas, CanvasPlace, Left | Top | Right | Bottom);
    pages_.back().push_back(canvas);
    return canvas;
}

// The page to show is read from the panel; the argument only tells whether to convert as well.
// Callers pass -1 to set the visibility alone.
void ProbabilityWindow::ProbabilityPanel_Change(int page)
{
    const int shown = ProbabilityPanel->currentIndex();
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
        for (QWidget* control : pages_[static_cast<std::size_t>(i)]) control->setVisible(i == shown);
    if (page >= 0) Recalculate();
}

void ProbabilityWindow::PField_TextEdited()
{
    // StatChange is set before converting, so that later changes of a slider or the page start
    // from this field too.
    StatChange = false;
    CalculateStatistic();
}

void ProbabilityWindow::StatField_TextEdited()
{
    StatChange = true;
    CalculateProbability();
}

void ProbabilityWindow::Recalculate()
{
    if (StatChange) CalculateProbability();
    else CalculateStatistic();
}

// The window's own write: it starts no conversion, and IgnoreChange is down again after it
// whether or not the text changed.
void ProbabilityWindow::WriteField(QLineEdit* field, const QString& text)
{
    IgnoreChange = true;
    field->setText(text);
    IgnoreChange = false;
}

// Without a selected item, the central interval.
Direction ProbabilityWindow::NormalDirection() const
{
    return Choices::ItemAt(kDirections, DirectionMenu->currentIndex()).value_or(Direction::Interval);
}

// With no page in front, the last page, which reads both of its sliders.
Distribution ProbabilityWindow::CurrentPage() const
{
    return Choices::ItemAt(kPages, ProbabilityPanel->currentIndex()).value_or(Distribution::StudentizedRange);
}

// A page fills in just what its conversion reads, and the rest keeps the defaults of Setting.
ProbabilityConversions::Setting ProbabilityWindow::CurrentSetting() const
{
    ProbabilityConversions::Setting setting;
    setting.Page = CurrentPage();
    switch (setting.Page) {
    case Distribution::Normal: setting.Direction = NormalDirection(); break;
    case Distribution::Students: setting.First = DFSlider->value(); break;
    case Distribution::ChiSquare: setting.First = ChiDFSlider->value(); break;
    case Distribution::F:
        setting.First = NumDFSlider->value();
        setting.Second = DenDFSlider->value();
        break;
    case Distribution::StudentizedRange:
        setting.First = QDFSlider->value();
        setting.Second = GroupsSlider->value();
        break;
    }
    return setting;
}

void ProbabilityWindow::CalculateStatistic()
{
    const double p = FieldNumber::Read(PField->text());
    const QString statistic = ProbabilityConversions::StatisticText(p, CurrentSetting());
    // An impossible probability such as 1.5 gives an empty text, which clears the statistic and
    // leaves the last plot standing. Otherwise the plot reads the rounded text just written:
    // "+1.960", not 1.959964.
    WriteField(StatField, statistic);
    if (!statistic.isEmpty()) DrawPage();
}

void ProbabilityWindow::CalculateProbability()
{
    // An empty field means no statistic, not 0, so the probability is cleared with it and nothing
    // is redrawn.
    if (StatField->text().isEmpty()) {
        WriteField(PField, QString());
        return;
    }
    const double s = FieldNumber::Read(StatField->text());
    WriteField(PField, ProbabilityConversions::ProbabilityText(s, CurrentSetting()));
    DrawPage();
}

// Draws the page in front only; the other canvases are drawn when their own Painting signal comes
// or their page is chosen.
void ProbabilityWindow::DrawPage()
{
    switch (CurrentPage()) {
    case Distribution::Normal: DrawNormal(); break;
    case Distribution::Students: DrawStudents(); break;
    case Distribution::ChiSquare: DrawChiSquare(); break;
    case Distribution::F: DrawF(); break;
    case Distribution::StudentizedRange: DrawStudentizedRange(); break;
    }
}

// The plots can be asked for while the field is empty, because Painting comes at any time; they
// then get no statistic instead of a false 0.
std::optional<double> ProbabilityWindow::Statistic() const
{
    if (StatField->text().isEmpty()) return std::nullopt;
    return FieldNumber::Read(StatField->text());
}

// Runs both after a conversion and from the Painting signal, so it takes no arguments and reads
// all it needs from the controls. The same holds for the t, chi-square and F pages.
void ProbabilityWindow::DrawNormal()
{
    PlotClass& plot = NewPlot(NormalCanvas);
    ContinuousPlots::DrawNormal(plot, Statistic(), NormalDirection());
    plot.Display();
}

void ProbabilityWindow::DrawStudents()
{
    PlotClass& plot = NewPlot(tCanvas);
    ContinuousPlots::DrawStudents(plot, Statistic(), DFSlider->value());
    // Written in the same pass as the curve, so the label shows the degrees of freedom that are
    // plotted, even when a slider move has led to no redraw.
    DFText->setText(QString::number(DFSlider->value()));
    plot.Display();
}

void ProbabilityWindow::DrawChiSquare()
{
    PlotClass& plot = NewPlot(ChiCanvas);
    ContinuousPlots::DrawChiSquare(plot, Statistic(), ChiDFSlider->value());
    plot.Display();
}

void ProbabilityWindow::DrawF()
{
    PlotClass& plot = NewPlot(FCanvas);
    ContinuousPlots::DrawF(plot, Statistic(), NumDFSlider->value(), DenDFSlider->value());
    plot.Display();
}

void ProbabilityWindow::DrawStudentizedRange()
{
    PlotClass& plot = NewPlot(QCanvas);
    plot.Xmin = 0;
    plot.Xmax = 10;
    plot.Bottom = QCanvas->height() - 25;
}

void ProbabilityWindow::MakeTable() { StatisticalTables::MakeTable(); }

QJsonObject ProbabilityWindow::Choices() const
{
    // Only the driving field's text is stored, as it was typed; the other is worked out from it
    // again. The sliders of all pages are kept, not just those of the page in front.
    const TypedField typed = StatChange ? TypedField::Statistic : TypedField::Probability;
    return {{QStringLiteral("page"), WindowChoices::NameAt(kPages, ProbabilityPanel->currentIndex())},
            {QStringLiteral("direction"), WindowChoices::NameAt(kDirections, DirectionMenu->currentIndex())},
            {QStringLiteral("tDF"), WindowChoices::Slider(DFSlider)},
            {QStringLiteral("chiSquareDF"), WindowChoices::Slider(ChiDFSlider)},
            {QStringLiteral("numeratorDF"), WindowChoices::Slider(NumDFSlider)},
            {QStringLiteral("denominatorDF"), WindowChoices::Slider(DenDFSlider)},
            {QStringLiteral("rangeDF"), WindowChoices::Slider(QDFSlider)},
            {QStringLiteral("groups"), WindowChoices::Slider(GroupsSlider)},
            {QStringLiteral("typedIn"), WindowChoices::NameOf(kTypedFields, typed)},
            {QStringLiteral("typed"), (StatChange ? StatField : PField)->text()}};
}

// The order matters: typedIn comes before typed because it picks the field that takes the text,
// and the sliders come before both because a slider's signal converts from the old driving field
// and could overwrite a text already placed in the other.
QStringList ProbabilityWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    take.InOrder("page", ProbabilityPanel, kPages);
    take.InOrder("direction", DirectionMenu, kDirections);
    take.Slider("tDF", DFSlider);
    take.Slider("chiSquareDF", ChiDFSlider);
    take.Slider("numeratorDF", NumDFSlider);
    take.Slider("denominatorDF", DenDFSlider);
    take.Slider("rangeDF", QDFSlider);
    take.Slider("groups", GroupsSlider);
    // The text goes into the field it was typed in, which then drives the other.
    if (take.Has("typedIn")) {
        // An unknown name is refused and StatChange stays as it was, so the text then goes to the
        // field that was driving before.
        if (const auto typed = WindowChoices::ValueOf(kTypedFields, take["typedIn"]))
            StatChange = *typed == TypedField::Statistic;
        else
            take.Refuse("typedIn");
    }
    take.Typed("typed", StatChange ? StatField : PField);
    // Labels, visibility and conversion are brought up to date here once all values are in place,
    // without relying on signals, which Qt's controls send only for an actual change. The -1 keeps
    // the page change from converting a first time just before Recalculate does it.
    ShowParameters();
    ProbabilityPanel_Change(-1);
    Recalculate();
    return take.Unmet();
}
