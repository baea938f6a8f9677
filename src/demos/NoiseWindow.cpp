/*
 * Turns the choices of length, colour, method and dice into a new data window of notes, each with
 * a pitch and a duration. The colour governs the rest: ShowMethods refills the method popup for it
 * and settles the dice box, so it has to run after a change of colour and before a method is
 * chosen. Generate looks the chosen method up in kMethods, makes two sequences with NoiseSequence
 * and writes them out as text columns. The same tables supply the captions, the methods and the
 * names kept among the choices.
 */
#include "demos/NoiseWindow.h"

#include "demos/Choices.h"
#include "windowkit/ChoiceTaker.h"
#include "demos/DemoControls.h"
#include "data/ColumnWriter.h"
#include "demos/NoiseSequence.h"
#include "numerics/StringRoutines.h"
#include "windowkit/WhyGreyed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 230;

enum class NoiseColour { White, Pink, Brown };
constexpr std::array<Choices::Captioned<NoiseColour>, 3> kColours{{
    {NoiseColour::White, "White", "White"},
    {NoiseColour::Pink, "Pink", "Pink"},
    {NoiseColour::Brown, "Brown", "Brown"},
}};

// The methods of each colour, in the order the method popup lists them.
struct MethodName {
    // The colour under which ShowMethods lists the method.
    NoiseColour Of;
    const char* Caption;
    // Stored as an int in the popup item's data, which is how Generate and Choices find the method
    // again whatever its place in the filtered list.
    NoiseSequence::Method Item;
    const char* Name; // kept among the window's choices
};
constexpr std::array<MethodName, 7> kMethods{{
    {NoiseColour::White, "Uniform", NoiseSequence::Method::Uniform, "Uniform"},
    {NoiseColour::White, "Sum", NoiseSequence::Method::Sum, "Sum"},
    {NoiseColour::Pink, "Voss", NoiseSequence::Method::Voss, "Voss"},
    {NoiseColour::Pink, "Voss-McCartney", NoiseSequence::Method::VossMcCartney, "VossMcCartney"},
    {NoiseColour::Pink, "Voss-McCartney White", NoiseSequence::Method::VossMcCartneyWhite, "VossMcCartneyWhite"},
    {NoiseColour::Brown, "Discrete", NoiseSequence::Method::Discrete, "Discrete"},
    {NoiseColour::Brown, "Continuous", NoiseSequence::Method::Continuous, "Continuous"},
}};

// The lengths of the melody offered, 2^3 to 2^10 notes: the sequences are made for the
// power of two of the item's place plus 3.
constexpr std::array<int, 8> kNotes{8, 16, 32, 64, 128, 256, 512, 1024};
// Item 2 gives the power 5 and so 32 notes. A length added to kNotes has to keep to this rule, or
// the popup would promise a different number than is made.
constexpr int kFirstPower = 3;

QComboBox* LabelledPopup(QWidget* parent, const QString& label, const QStringList& items, int row)
{
    // Rows are 32 apart, so row 2 starts at 14 + 64 = 78; the dice box below uses the same formula
    // for row 3.
    const int top = 14 + 32 * row;
    DemoControls::Label(label, parent, QRect(10, top, 80, 22));
    auto* popup = new QComboBox(parent);
    popup->addItems(items);
    popup->setGeometry(98, top, 180, 22);
    return popup;
}

} // namespace

NoiseWindow::NoiseWindow()
    : DemoWindow(QStringLiteral("Noise"), QSize(kWidth, kHeight), Sizing::Fixed)
{
    setObjectName(QStringLiteral("NoiseWindow"));

    SampleMenu = LabelledPopup(this, QStringLiteral("Notes:"), Choices::NumberCaptions(kNotes), 0);
    SampleMenu->setCurrentIndex(2);
    ColourMenu = LabelledPopup(this, QStringLiteral("Colour:"), Choices::Captions(kColours), 1);
    MethodMenu = LabelledPopup(this, QStringLiteral("Method:"), {}, 2);
    DiceCheck = new QCheckBox(QStringLiteral("Use Dice"), this);
    DiceCheck->setGeometry(98, 14 + 32 * 3, 180, 22);
    GenerateButton = new QPushButton(QStringLiteral("Generate"), this);
    GenerateButton->setGeometry(kWidth - 110, kHeight - 40, 100, 26);

    // Called before the signal is connected, as the colour popup already has its first item and
    // the method popup would otherwise start empty.
    ShowMethods();
    connect(ColourMenu, &QComboBox::currentIndexChanged, this, &NoiseWindow::ShowMethods);
    connect(GenerateButton, &QPushButton::clicked, this, &NoiseWindow::GenerateButton_Action);
}

// The items of the method popup carry the method they stand for.
void NoiseWindow::ShowMethods()
{
    MethodMenu->clear();
    // The reason left by an earlier Brown is dropped first, so that White and Pink leave the box
    // without one.
    WhyGreyed::Set(*DiceCheck, QString());
    const std::optional<NoiseColour> colour = Choices::ItemAt(kColours, ColourMenu->currentIndex());
    // With no colour chosen the optional is empty and equals no method's colour, so the popup
    // stays empty.
    for (const MethodName& method : kMethods)
        if (method.Of == colour) MethodMenu->addItem(QString::fromLatin1(method.Caption), static_cast<int>(method.Item));
    if (colour == NoiseColour::Brown) {
        // Unticked as well as given a reason, because Generate and Choices read the tick itself.
        // Going back to another colour does not restore an earlier tick.
        DiceCheck->setChecked(false);
        WhyGreyed::Set(*DiceCheck, QStringLiteral("Brown noise chooses for itself: its Discrete walk always throws dice, "
                                                  "its Continuous walk never does"));
    }
    MethodMenu->setCurrentIndex(0);
}

void NoiseWindow::GenerateButton_Action()
{
    const int k = SampleMenu->currentIndex() + kFirstPower;
    const std::optional<NoiseColour> colour = Choices::ItemAt(kColours, ColourMenu->currentIndex());
    const QVariant item = MethodMenu->currentData();
    // The method must belong to the chosen colour and the popup must hold an item; otherwise
    // nothing is found and no window opens.
    const auto found = std::find_if(kMethods.begin(), kMethods.end(), [&](const MethodName& m) {
        return m.Of == colour && item.isValid() && item.toInt() == static_cast<int>(m.Item);
    });
    if (found == kMethods.end()) return;
    const bool dice = DiceCheck->isChecked();
    // The first sequence gives the durations, the second the pitches.
    const std::vector<double> duration = NoiseSequence::Generate(found->Item, k, dice);
    // A second call with the same settings draws new random numbers, so pitch and duration vary
    // independently but have the same length.
    const std::vector<double> pitch = NoiseSequence::Generate(found->Item, k, dice);

    // Sums of die throws are whole, as is the discrete walk without the box ticked; these are
    // written without decimals. Uniform draws and the continuous walk are rounded to significant
    // figures.
    const bool whole = dice || NoiseSequence::WholeNumbers(found->Item);
    const auto text = [whole](double v) {
        return QString::fromStdString(whole ? StringRoutines::Format(v, "0") : StringRoutines::EasySigFigs(v));
    };
    std::vector<std::vector<QString>> columns(3);
    // Starts at 1 because element 0 of a sequence is no note. With k = 3 the vectors hold 9
    // elements and the columns get 8 rows.
    for (std::size_t i = 1; i < pitch.size(); ++i) {
        columns[0].push_back(QString::number(i));
        columns[1].push_back(text(pitch[i]));
        columns[2].push_back(text(duration[i]));
    }
    ColumnWriter::OpenDataWindow({QStringLiteral("Note"), QStringLiteral("Pitch"), QStringLiteral("Duration")}, columns,
                                 static_cast<int>(columns[0].size()), QStringLiteral("80,80,80"),
                                 Choices::CaptionOf(kColours, found->Of) + QStringLiteral(" Noise"), 3);
}

QJsonObject NoiseWindow::Choices() const
{
    const QVariant method = MethodMenu->currentData();
    // Stays null when the method popup has no current item, so that no method name is made up.
    QJsonValue methodName = QJsonValue::Null;
    if (method.isValid()) methodName = WindowChoices::NameOf(kMethods, static_cast<NoiseSequence::Method>(method.toInt()));
    return {{QStringLiteral("notes"), WindowChoices::NumberAt(kNotes, SampleMenu->currentIndex())},
            {QStringLiteral("colour"), WindowChoices::NameAt(kColours, ColourMenu->currentIndex())},
            {QStringLiteral("method"), methodName},
            {QStringLiteral("dice"), DiceCheck->isChecked()}};
}

QStringList NoiseWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    take.NumberItem("notes", SampleMenu, kNotes);
    // The colour lists its methods and says whether dice may be thrown; then the method and
    // the dice are taken among what it offers.
    take.InOrder("colour", ColourMenu, kColours);
    // Called directly, so the list fits the colour even if taking it raised no change signal. It
    // also goes back to the first method, which would undo a method taken earlier.
    ShowMethods();
    take.Item("method", MethodMenu, kMethods);
    take.Tick("dice", DiceCheck);
    return take.Unmet();
}
