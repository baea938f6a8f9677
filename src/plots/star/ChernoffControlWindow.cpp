#include "plots/star/ChernoffControlWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

// A bare window until its list and handlers are built.
ChernoffControlWindow::ChernoffControlWindow(StarFields& star, std::function<void()> redraw, QWidget* parent)
    : QWidget(parent, Qt::Tool), star_(star), redraw_(std::move(redraw))
{
    MapBox = new QTableWidget(20, 2, this);
    VariableMenu = new QComboBox(this);
    UpdateButton = new QPushButton(QStringLiteral("Update"), this);
}

ChernoffControlWindow::~ChernoffControlWindow() = default;

void ChernoffControlWindow::SetFeatureVariable(int, const QString&) {}

QString ChernoffControlWindow::FeatureVariable(int) const
{
    return {};
}
