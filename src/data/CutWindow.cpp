#include "data/CutWindow.h"

#include "data/AppServices.h"
#include "data/DataWindow.h"
#include "data/Extraction.h"
#include "data/LabelWindow.h"
#include "platform/Platform.h"

#include "numerics/Arrays.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

CutWindow::CutWindow(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Slice"));
    resize(200, 143);
    setMinimumSize(64, 64);
    auto* groupLabel = new QLabel(QStringLiteral("Group:"), this);
    groupLabel->setGeometry(0, 8, 54, 20);
    groupLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GroupMenu = new QComboBox(this);
    GroupMenu->setGeometry(66, 8, 108, 20);
    auto* valuesLabel = new QLabel(QStringLiteral("Values:"), this);
    valuesLabel->setGeometry(0, 40, 54, 20);
    valuesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PushButton1 = new QPushButton(QStringLiteral("Create"), this);
    PushButton1->setGeometry(10, 84, 57, 20);
    PushButton1->setVisible(false);
    ValuesBox = new QListWidget(this);
    ValuesBox->setGeometry(66, 40, 108, 80);
    ValuesBox->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(PushButton1, &QPushButton::clicked, this, &CutWindow::PushButton1_Action);
    Event_Open();
}

CutWindow::~CutWindow() = default;

void CutWindow::Event_Open()
{
    DataWindow* data = AppServices::Current().FrontDataWindow();
    if (!data) {
        Platform::ShowMessage("Could not get front data window.");
        close();
        return;
    }
    DataSet = data;
    std::vector<QWidget*> avoid;
    for (int i = 1; i <= UBound(data->Slices); ++i)
        if (data->Slices[static_cast<std::size_t>(i)]) avoid.push_back(data->Slices[static_cast<std::size_t>(i)]);
    if (data->ColourLabels) avoid.push_back(data->ColourLabels);
    FindSpotForMe(avoid);
    data->Slices.push_back(this);
    ChildID = UBound(data->Slices);
    for (int i = 1; i <= UBound(data->CategoricalVariable); ++i)
        if (i <= UBound(data->TreatAsCategorical) && data->TreatAsCategorical[static_cast<std::size_t>(i)])
            GroupMenu->addItem(data->CategoricalVariable[static_cast<std::size_t>(i)]);
    if (GroupMenu->count() > 0) GroupMenu->setCurrentIndex(0);
    ShowValues();
    connect(GroupMenu, &QComboBox::currentIndexChanged, this, &CutWindow::GroupMenu_Change);
    connect(ValuesBox, &QListWidget::itemChanged, this, [this] {
        if (!filling_) ValuesBox_CellAction();
    });
    data->UpdateSliced();
    // With nothing ticked yet every observation is outside the slice: the window must be
    // on screen for the user to tick a value or close it.
    show();
}

bool CutWindow::IncludeCase(const QString& value) const
{
    const int number = listed_.Find(value);
    if (number == 0) return false;
    const QListWidgetItem* item = ValuesBox->item(number - 1);
    return item && item->checkState() == Qt::Checked;
}

void CutWindow::ShowValues()
{
    filling_ = true;
    ValuesBox->clear();
    listed_ = TextIndex();
    if (DataSet && GroupMenu->currentIndex() >= 0) {
        std::vector<QString> labels;
        Numerics::GetGroups(*DataSet, GroupMenu->currentText(), labels);
        for (int i = 1; i <= UBound(labels); ++i) {
            auto* item = new QListWidgetItem(labels[static_cast<std::size_t>(i)], ValuesBox);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
            listed_.Insert(labels[static_cast<std::size_t>(i)]);
        }
    }
    filling_ = false;
}

void CutWindow::FindSpotForMe(const std::vector<QWidget*>& windows)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int top = (DataSet ? DataSet->mapToGlobal(QPoint(0, 0)).y() : 0) + 15;
    const int w = width();
    int left = area.left() + area.width() - w - 14;
    // Moves left one pixel at a time; each listed window blocks at most its own width plus
    // twice the margin, so the search ends.
    auto collides = [&](int l) {
        for (const QWidget* o : windows) {
            if (!o) continue;
            const QRect g = o->frameGeometry();
            const int oL = g.left();
            const int oW = g.width();
            if ((oL <= l && l <= oL + oW + 10) || (oL <= l + w + 10 && l + w + 10 <= oL + oW + 10)) return true;
        }
        return false;
    };
    do {
        --left;
    } while (collides(left));
    move(left, top);
}

void CutWindow::GroupMenu_Change()
{
    ShowValues();
    if (DataSet) DataSet->UpdateSliced();
}

void CutWindow::ValuesBox_CellAction()
{
    if (DataSet) DataSet->UpdateSliced();
}

void CutWindow::closeEvent(QCloseEvent* event)
{
    Unregister();
    QWidget::closeEvent(event);
}

void CutWindow::Unregister()
{
    DataWindow* data = DataSet;
    if (!data || ChildID < 1 || ChildID > UBound(data->Slices)) return;
    if (data->Slices[static_cast<std::size_t>(ChildID)] != this) return;
    data->Slices[static_cast<std::size_t>(ChildID)] = nullptr;
    ChildID = 0;
    data->UpdateSliced();
}
