#include "demos/NoiseWindow.h"

#include "demos/Choices.h"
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
    {NoiseColour::White, "White"},
    {NoiseColour::Pink, "Pink"},
    {NoiseColour::Brown, "Brown"},
}};

struct MethodName {
    NoiseColour Of;
    const char* Name;
    NoiseSequence::Method Method;
};
constexpr std::array<MethodName, 7> kMethods{{
    {NoiseColour::White, "Uniform", NoiseSequence::Method::Uniform},
    {NoiseColour::White, "Sum", NoiseSequence::Method::Sum},
    {NoiseColour::Pink, "Voss", NoiseSequence::Method::Voss},
    {NoiseColour::Pink, "Voss-McCartney", NoiseSequence::Method::VossMcCartney},
    {NoiseColour::Pink, "Voss-McCartney White", NoiseSequence::Method::VossMcCartneyWhite},
    {NoiseColour::Brown, "Discrete", NoiseSequence::Method::Discrete},
    {NoiseColour::Brown, "Continuous", NoiseSequence::Method::Continuous},
}};

QComboBox* LabelledPopup(QWidget* parent, const QString& label, const QStringList& items, int row)
{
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

    QStringList notes;
    for (int k = 3; k <= 10; ++k) notes << QString::number(1 << k);
    SampleMenu = LabelledPopup(this, QStringLiteral("Notes:"), notes, 0);
    SampleMenu->setCurrentIndex(2);
    ColourMenu = LabelledPopup(this, QStringLiteral("Colour:"), Choices::Captions(kColours), 1);
    MethodMenu = LabelledPopup(this, QStringLiteral("Method:"), {}, 2);
    DiceCheck = new QCheckBox(QStringLiteral("Use Dice"), this);
    DiceCheck->setGeometry(98, 14 + 32 * 3, 180, 22);
    GenerateButton = new QPushButton(QStringLiteral("Generate"), this);
    GenerateButton->setGeometry(kWidth - 110, kHeight - 40, 100, 26);

    ShowMethods();
    connect(ColourMenu, &QComboBox::currentIndexChanged, this, &NoiseWindow::ShowMethods);
    connect(GenerateButton, &QPushButton::clicked, this, &NoiseWindow::GenerateButton_Action);
}

// The items of the method popup carry the method they stand for.
void NoiseWindow::ShowMethods()
{
    MethodMenu->clear();
    WhyGreyed::Set(*DiceCheck, QString());
    const std::optional<NoiseColour> colour = Choices::ItemAt(kColours, ColourMenu->currentIndex());
    for (const MethodName& method : kMethods)
        if (method.Of == colour) MethodMenu->addItem(QString::fromLatin1(method.Name), static_cast<int>(method.Method));
    if (colour == NoiseColour::Brown) {
        DiceCheck->setChecked(false);
        WhyGreyed::Set(*DiceCheck, QStringLiteral("Brown noise chooses for itself: its Discrete walk always throws dice, "
                                                  "its Continuous walk never does"));
    }
    MethodMenu->setCurrentIndex(0);
}

void NoiseWindow::GenerateButton_Action()
{
    const int k = SampleMenu->currentIndex() + 3;
    const std::optional<NoiseColour> colour = Choices::ItemAt(kColours, ColourMenu->currentIndex());
    const QVariant item = MethodMenu->currentData();
    const auto found = std::find_if(kMethods.begin(), kMethods.end(), [&](const MethodName& m) {
        return m.Of == colour && item.isValid() && item.toInt() == static_cast<int>(m.Method);
    });
    if (found == kMethods.end()) return;
    const bool dice = DiceCheck->isChecked();
    // The first sequence gives the durations, the second the pitches.
    const std::vector<double> duration = NoiseSequence::Generate(found->Method, k, dice);
    const std::vector<double> pitch = NoiseSequence::Generate(found->Method, k, dice);

    const bool whole = dice || NoiseSequence::WholeNumbers(found->Method);
    const auto text = [whole](double v) {
        return QString::fromStdString(whole ? StringRoutines::Format(v, "0") : StringRoutines::EasySigFigs(v));
    };
    std::vector<std::vector<QString>> columns(3);
    for (std::size_t i = 1; i < pitch.size(); ++i) {
        columns[0].push_back(QString::number(i));
        columns[1].push_back(text(pitch[i]));
        columns[2].push_back(text(duration[i]));
    }
    ColumnWriter::OpenDataWindow({QStringLiteral("Note"), QStringLiteral("Pitch"), QStringLiteral("Duration")}, columns,
                                 static_cast<int>(columns[0].size()), QStringLiteral("80,80,80"),
                                 Choices::CaptionOf(kColours, found->Of) + QStringLiteral(" Noise"), 3);
}
