#include "data/LabelWindow.h"

#include "data/AppServices.h"
#include "data/EditColourMenuItem.h"
#include "document/DataDocument.h"
#include "data/WindowPlacement.h"

#include "plot/Axes.h"
#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "numerics/Arrays.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using Arrays::At;

LabelWindow::LabelWindow() : FloatingWindow(QStringLiteral("Untitled"), QSize(300, 300))
{
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(0, 0, 300, 300);
    LabelCanvas = new Canvas;
    LabelCanvas->setGeometry(0, 0, 300, 300);
    LabelCanvas->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(LabelCanvas);
}

int LabelWindow::MostHeight() const
{
    // The window's frame and title take about this much until it is shown with them.
    constexpr int kFrame = 48;
    const int decoration = frameGeometry().height() - height();
    return std::max(WindowPlacement::DocumentArea(*this).height() - (decoration > 0 ? decoration : kFrame), 64);
}

void LabelWindow::SetContentHeight(int content)
{
    setFixedHeight(std::min(content, MostHeight()));
    LabelCanvas->resize(LabelCanvas->width(), content);
}

void LabelWindow::BoundFrame(const QSize& most)
{
    // Its rows set its height: drawn again, it takes the room it has.
    if (frameGeometry().height() > most.height()) DrawLabels();
}

LabelWindow::~LabelWindow() = default;

void LabelWindow::AttachTo(ColourHost& data)
{
    DataSet = &data;
}

void LabelWindow::DrawLabels()
{
    if (!plot_) plot_ = std::make_unique<PlotClass>(LabelCanvas);
    plot_->Clear();
    const int h = plot_->g.TextHeight();
    rowTexts_.clear();
    if (Shades) DrawScale(h);
    else DrawLevels(h);
    int widest = 0;
    for (const QString& text : rowTexts_) widest = std::max(widest, static_cast<int>(std::lround(plot_->g.StringWidth(text))));
    const QFontMetrics title(font());
    const int width = std::max(widest + 20, title.horizontalAdvance(windowTitle()) + 40);
    // A legend taller than its room scrolls: its scroll bar beside the rows.
    const int content = LabelCanvas->height();
    const int bar = content > height() ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
    setFixedWidth(width + bar);
    scroll_->setGeometry(0, 0, width + bar, height());
    LabelCanvas->setGeometry(0, 0, width, content);
    plot_->Display();
}

void LabelWindow::DrawScale(int h)
{
    std::vector<double> ticks;
    std::vector<std::string> texts;
    const bool range = YMax > YMin;
    if (range) Numerics::Axes(YMin, YMax, ticks, texts, 100);
    // With no range (every value equal, or none present) the scale is the one value in the
    // middle shade.
    const int n = range ? static_cast<int>(ticks.size()) - 1 : 0;
    SetContentHeight((n + 1) * (h + 2) + 4);
    plot_->Clear();
    for (int i = 0; i <= n; ++i) {
        const double y = RowCentre(i + 1, h);
        const double fraction = range ? (ticks[At(i)] - YMin) / (YMax - YMin) : 0.5;
        const QString text = range ? QString::fromStdString(texts[At(i)]) : QString::number(YMin, 'g', 15);
        plot_->SetColour(Graphs::ShadeColour(fraction));
        plot_->FillCircle(6, y, 3);
        plot_->SetColour(Colours::Black);
        plot_->DrawStringLeft(text, 16, y);
        rowTexts_.push_back(text);
    }
}

void LabelWindow::DrawLevels(int h)
{
    const int m = Levels;
    // A line saying "1 more level" would take the room of that level's own row.
    const int listed = Graphs::ListedLevels(m);
    const int rows = m > listed ? listed + 1 : listed;
    SetContentHeight(rows * (h + 2) + 4);
    plot_ = std::make_unique<PlotClass>(LabelCanvas);
    plot_->Clear();
    int r = 1;
    for (int k = 1; k <= UBound(Labels) && r <= listed; ++k) {
        const QString& label = Labels[At(k)];
        if (label.isEmpty()) continue;
        const double y = RowCentre(r, h);
        plot_->Point(6, y, k, -1, 1);
        plot_->SetColour(Colours::Black);
        const int count = k <= UBound(Counts) ? Counts[At(k)] : 0;
        const QString text = label + QStringLiteral(" (") + QString::number(count) + u')';
        plot_->DrawStringLeft(text, 16, y);
        rowTexts_.push_back(text);
        ++r;
    }
    if (m > listed) {
        plot_->SetColour(Colours::Black);
        const QString more = QStringLiteral("%1 more levels not shown").arg(m - listed);
        plot_->DrawStringLeft(more, 16, RowCentre(r, h));
        rowTexts_.push_back(more);
    }
}

void LabelWindow::closeEvent(QCloseEvent* event)
{
    if (ColourHost* data = DataSet) {
        // The submenu holds the items of the front data window: its check marks are this
        // legend's only when its data window is in front.
        QMenu* menu = FrontColourHost() == data ? AppServices::Current().EditColour() : nullptr;
        ColourMenu::Check(menu, data->Doc().ColourVariable(), false);
        data->ColourBy(0);
        ColourMenu::Check(menu, 0, true);
        data->DetachColourLabels();
    }
    FloatingWindow::closeEvent(event);
}
