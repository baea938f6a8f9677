#pragma once
// A continuous variable window opened on a data window as the program opens it: the data
// window is shown in the frame and made the front one, and Analyze > Continuous is
// dispatched through the application.
#include "analyses/ContinuousWindow.h"

#include "ContinuousWindowAccess.h"
#include "DataFixtures.h"
#include "QtPrinting.h"
#include "app/AppHarness.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace AnalysesTest {

class ContinuousWindowTest : public AppHarness {
protected:
    void TearDown() override
    {
        window.reset();
        data.reset();
    }

    void OpenText(const QString& text)
    {
        data = ShowData(DataFromText(text));
        window = OpenThrough<ContinuousWindow>("AnalyseContinuous");
        ASSERT_NE(window.get(), nullptr);
    }

    static void Choose(QComboBox* menu, const QString& text)
    {
        const int i = menu->findText(text, Qt::MatchExactly);
        ASSERT_GE(i, 0) << text.toStdString();
        menu->setCurrentIndex(i);
    }

    // The texts of the four tabs, in tab order.
    QString Tab(int i) const
    {
        const QLabel* texts[] = {W().ResultsText(), W().SignText(), W().SRText(), W().FisherText()};
        return texts[i]->text();
    }

    // The window's controls and state.
    ContinuousWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<ContinuousWindow> window;
};

} // namespace AnalysesTest
