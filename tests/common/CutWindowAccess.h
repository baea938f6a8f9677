#pragma once
#include "data/CutWindow.h"
#include "data/LevelList.h"

#include <QListView>

// A slice window's controls, as tests choose a variable, tick values and make a slice copy.
struct CutWindow::Access {
    CutWindow& w;
    QComboBox*& GroupMenu() { return w.GroupMenu; }
    QListView*& ValuesBox() { return w.ValuesBox; }
    LevelList& Values() { return *w.Values; }
    QPushButton*& PushButton1() { return w.PushButton1; }
    // The listed values as the list shows them, top first.
    QStringList Texts()
    {
        QStringList texts;
        for (int row = 0; row < Values().Count(); ++row) texts << Values().ShownText(row);
        return texts;
    }
    // Ticks (or clears) the value in the row, as a click on its box does.
    void Tick(int row, bool on = true) { Values().setData(Values().index(row), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole); }
    // Ticks the value listed as `text`; false when none is.
    bool Tick(const QString& text)
    {
        const int row = static_cast<int>(Texts().indexOf(text));
        if (row >= 0) Tick(row);
        return row >= 0;
    }
};
