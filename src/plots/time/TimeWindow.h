#pragma once
// The time plot window (Visualize > Time Plot): one continuous variable of its data window
// (the response, optionally transformed) as a series ordered by a second one (the time), on
// five tabs: Time Plot, Lag, Correlogram, Variance Plot and Spectrum. Every change ends in
// DrawPlot, which reads the choices and hands the drawing of the tab in front to a pure step
// (TimeStep.h): beside the window from SnapshotWork::BesideRows observations, at once below;
// the window shows the plot it hands back, only while it is the newest drawing of the data as
// they are, on the window's one plot. The series is extracted afresh only when the data or the
// choices it came from changed. The window redraws at every activation; its popups are filled
// once, at opening.
#include "plots/time/Series.h"
#include "plots/time/TimeStep.h"
#include "windowkit/ChildWindow.h"
#include "windowkit/TabPageControls.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BesideWork;
class Canvas;
class MusicThread;
class PlotCanvas;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

class TimeWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit TimeWindow(DataSource& data);
    ~TimeWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The redraw: draws the tab in front from the series, extracted when it must be (beside
    // the window from SnapshotWork::BesideRows observations; shown when done).
    void DrawPlot() override;
    // The caption of the tab in front.
    QString CurrentTab() const;
    // The canvas of the tab in front.
    Canvas* ShownCanvas() const;

    // Point-size keys; returns false for every key, handled or not.
    bool Event_KeyDown(const QString& key);
    void SpectrumCanvas_MouseMove(int x);
    void SpectrumCanvas_MouseExit();
    void LagSlider_ValueChanged();
    // Starts playing the series when idle, stops when playing.
    void PlayButton_Action();
    // Stops a playing series: the note is silenced, the button shows "Play".
    void StopMusic();

    // The response, time and duration by heading, the transform, the tab, the tempo, the
    // Standard Notes box, the lag and the point size.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillPopups() override;
    void Refresh() override { DrawPlot(); }
    void BeforeUpdate() override { StopMusic(); }
    // Every tab takes the counts (TimeDrawings.h): the time plot and the lag plot draw each
    // point once; a correlogram or spectrum of too many counted observations counts each row
    // once and says why.
    bool TakesCounts() const override;
    bool DrawsRowsOnce() const override;
    QString CountsOwnSentence() const override;
    void ResetPlayButton();
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    void ShowPanel_Change();
    void ShowPages();
    TimeSeries::TimeTab ShownTab() const;
    Canvas* CanvasOf(TimeSeries::TimeTab tab) const;

    // The series the tabs draw: extracted and sorted (a million pairs take a tenth of a
    // second) only when the data's revision or the variables and transform it came from
    // changed, not at every page, lag or resize. The drawing that extracted it hands it back.
    struct SeriesSource {
        std::uint64_t Revision = 0;
        int Time = 0;
        int Response = 0;
        QString ResponseName;
        QString Transform;
        bool operator==(const SeriesSource&) const = default;
    };
    std::optional<SeriesSource> seriesSource_;
    std::shared_ptr<const TimeSeries::Series> series_;

    // The choices of a drawing, read from the controls.
    TimeSeries::TimeChoice Choice() const;
    // Puts a finished drawing of the series from source on the canvas of its tab.
    void ShowDrawn(TimeSeries::TimeDrawn& drawn, TimeSeries::TimeTab tab, const SeriesSource& source);
    // The drawing running beside the window (the window's child).
    BesideWork* drawing_ = nullptr;
    // What LagText said when the picture shown was shown: the slider writes its bare value at
    // once, before the drawing of it, and a Cancel of that drawing gives this back.
    QString shownLagText_;

    // The note player of the Play button; made at its first press.
    std::unique_ptr<MusicThread> Music;

    // ---- Controls ----
    QLabel* StaticText1 = nullptr;
    QComboBox* ResponseMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* TimeMenu = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* YTransformMenu = nullptr;
    QTabWidget* ShowPanel = nullptr;
    PlotCanvas* TimePlot = nullptr; // owns the window's plot, which every tab draws on
    QPushButton* PlayButton = nullptr;
    QLabel* StaticText8 = nullptr;
    QComboBox* TempoMenu = nullptr;
    QLabel* StaticText9 = nullptr;
    QComboBox* DurationMenu = nullptr;
    QCheckBox* ScaleBox = nullptr;
    QCheckBox* CumulativeBox = nullptr; // hidden: nothing shows it
    Canvas* LagCanvas = nullptr;
    QLabel* StaticText7 = nullptr;
    QSlider* LagSlider = nullptr;
    QLabel* LagText = nullptr;
    QLabel* CorrelationText = nullptr;
    Canvas* Correlogram = nullptr;
    Canvas* VariancePlot = nullptr;
    QLabel* VarianceSlopeText = nullptr;
    QLabel* HurstText = nullptr;
    Canvas* SpectrumCanvas = nullptr;
    QLabel* FrequencyText = nullptr;
    QLabel* PeriodText = nullptr;

    // CorrelationText is wanted on the Lag tab once an ungrouped lag plot has written it.
    TabPageControls pages_;
};
