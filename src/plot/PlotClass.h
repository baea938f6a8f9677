#pragma once
// The plot object behind every graph: a frame in canvas pixels, the data ranges that map
// onto it, and the retained vector picture in which every primitive is recorded. A window
// draws a plot in this cycle: Clear; set Ymin and Ymax and draw VerticalAxis (which moves
// Left); set Xmin and Xmax and draw HorizontalAxis; draw the primitives; Display.
#include "plot/Colour.h"
#include "plot/PlotGraphics.h"
#include "plot/Shapes.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class Canvas;
class ObservationColourSource;
class RowSelectionTarget;

class PlotClass {
public:
    // Makes the plot for the canvas: pictures of the canvas's size, a white background.
    explicit PlotClass(Canvas* canvas);
    // Makes a plot with no canvas, of that size at that device pixel ratio: drawn on any
    // thread (beside its window) and shown on a canvas later. Clear keeps the size.
    PlotClass(QSize size, double pixelRatio);
    PlotClass(const PlotClass&) = delete;
    PlotClass& operator=(const PlotClass&) = delete;
    // A plot drawn off screen moves into the one a window shows, which keeps its identity.
    PlotClass(PlotClass&&) = default;
    PlotClass& operator=(PlotClass&&) = default;

    // ---- Fields (public: windows set several of them between Clear and the drawing) ----
    int Top = 10;    // pixel row of the frame's top edge; Ymax maps here
    int Bottom = 0;  // pixel row of the frame's bottom edge; Ymin maps here
    int Left = 10;   // pixel column of the frame's left edge; Xmin maps here
    int Right = 0;   // pixel column of the frame's right edge; Xmax maps here
    double Xmin = 0;
    double Xmax = 0;
    PlotGraphics g;  // text measurement of the drawing surface
    double Ymin = 0;
    double Ymax = 0;
    Canvas* TargetCanvas = nullptr;
    int ForceLeft = 0;           // a positive value fixes Left instead of the measured margin
    QString Text;                // the plot's Mathematica graphics items
    Colour CurrentColour;        // colour of the primitives drawn next
    VectorPicture Vectors;       // every primitive since the last Clear, in order
    int CurrentObservation = 0;  // observation number that the next points carry
    std::vector<int> SX{0};      // hit list, used from index 1: pixel column of each point
    std::vector<int> SY{0};      // pixel row of each point
    std::vector<int> SObs{0};    // observation number of each point
    bool Frame = true;           // the axes close the frame on four sides
    bool Grid = false;           // the axes draw grid lines
    int Opacity = 100;           // percent, for the fills and outlines drawn next
    QImage Buffer;               // the rendering of Vectors that canvases show, at the canvas's
                                 // device pixel ratio (null for an empty canvas); a picture
                                 // rendered beside is the canvas's alone, never drawn here
    QString ShapeTextFont = QStringLiteral("System");
    int PointSize = 3;           // radius of point discs
    // Outline symbols by group in place of discs: a setting windows may keep and toggle;
    // points are drawn as discs either way.
    bool Symbols = false;
    const ObservationColourSource* DataSet = nullptr; // whose observation colours points take
    double CurrentThickness = 1.0;              // width of the lines drawn next

    // ---- Frame, ranges and the drawing cycle ----
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    int CenterH() const;
    int CenterV() const;
    double Xrange() const { return Xmax - Xmin; }
    double Yrange() const { return Ymax - Ymin; }
    double Xscale() const { return Width() / (Xmax - Xmin); }
    double Yscale() const { return Height() / (Ymax - Ymin); }
    double XTransform(double x) const { return Left + Xscale() * (x - Xmin); }
    double YTransform(double y) const { return Bottom - Yscale() * (y - Ymin); }
    void XCheck(); // widens a range whose two ends are equal
    void YCheck();
    void SetColour(Colour c) { CurrentColour = c; }
    void Clear();
    // Shows the picture on the target canvas, or another. A picture that costs this much
    // to render (RenderingCost, in discs: about 50 ms) renders beside the window thread, on a
    // copy of Vectors, and shows when done (Canvas::RenderBeside); a smaller one renders into
    // Buffer at once.
    static constexpr std::size_t RenderedBesideFrom = 60000;
    void Display();
    void DisplayOnCanvas(Canvas* canvas);
    // Renders the display list into the bitmap: a plot drawn off screen, before it is shown.
    // keepOn, when given, is asked between shapes and may stop the rendering there.
    void RenderBuffer(const std::function<bool(double done)>& keepOn = {});

    // ---- Axes ----
    void VerticalAxis(const QString& title);
    void HorizontalAxis(const QString& title);
    int AutoLeft() const; // the left margin the vertical axis would measure

    // ---- Lines and curves (points: x1, y1, x2, y2, ... from index 1) ----
    void DrawLine(double x1, double y1, double x2, double y2);
    void ClipLine(double x1, double y1, double x2, double y2);
    void DrawClipLine(double x1, double y1, double x2, double y2); // data units
    // The lines DrawClipLine draws from each point to the next (data units; x and y from index
    // 1, joined in their order), recorded as one run of lines: a line through many points.
    void DrawClipPolyline(const std::vector<double>& x, const std::vector<double>& y);
    void DrawCurve(const std::vector<double>& points);
    void DrawCurveTransform(const std::vector<double>& points); // data units
    // The closed figure through the vertices (data units), filled in the current colour at
    // Opacity, without a border.
    void FillCurveTransform(const std::vector<double>& points);

    // ---- Shapes (pixels) ----
    void DrawRect(double x, double y, double w, double h);
    void FillRect(double x, double y, double w, double h);
    void FillRectBorder(double x, double y, double w, double h);
    void DrawRectBorder(double x, double y, double w, double h);
    void Circle(double x, double y, double r);
    void DrawOval(double x, double y, double rx, double ry);
    void FillOval(double x, double y, double rx, double ry);
    void DrawOvalBorder(double x, double y, double rx, double ry);
    void FillCircle(double x, double y, double r);
    void Oval(double x, double y, double rx, double ry) { FillOval(x, y, rx, ry); }
    void FillPolygon(const std::vector<double>& points);
    void DrawPolygonBorder(const std::vector<double>& points);
    void DrawPolygon(const std::vector<double>& points);
    void DrawHexagonBorder(double x, double y, double rx, double ry);

    // ---- Text (pixels) ----
    // The size of the texts the operations below draw (DrawStringRight: the default size).
    static constexpr double LabelSize = 12;
    // The font a text shape of that size (0: the default) is drawn in, in ShapeTextFont,
    // and a text's width in it: what a window measures the texts it draws with.
    QFont TextFont(double size = LabelSize) const;
    double TextWidth(const QString& s, double size = LabelSize) const;
    void DrawStringCenter(const QString& s, int x, int y);
    void DrawStringLeft(const QString& s, double x, double y);
    void DrawStringRight(const QString& s, double x, double y);
    void DrawStringLeftBottom(const QString& s, double x, double y);
    void DrawStringRightBottom(const QString& s, double x, double y);
    void DrawStringLeftTop(const QString& s, double x, double y);
    void DrawVerticalText(const QString& s, double x, double y);

    // ---- Points, observation colours and selection ----
    void DrawPoint(double x, double y, int kind); // data units
    void DrawPoint(double x, double y, Colour colour); // data units, in that colour
    void Point(double x, double y, int kind, double shade, double alpha);
    void DrawColourPoint(double x, double y); // data units
    void ColourPoint(double x, double y);
    // Room for `points` points drawn next (Point, ColourPoint) in the hit list, and for the
    // first `together` of them, drawn with nothing else between them, in one run of discs:
    // had at once, not grown by doubling.
    void ReservePoints(std::size_t points, std::size_t together);
    void SetObservationColour();
    void CloseObservations(int x, int y, std::vector<int>& rows, int tolerance) const;
    void SelectObservations(RowSelectionTarget& data, int x, int y, int tolerance) const;
    bool ClickInPlot(int x, int y) const;

    // ---- Swapped-axis drawing: with swap set the two axes exchange their roles ----
    void DrawClipLineSwap(double x1, double y1, double x2, double y2, bool swap);
    void DrawLineSwap(double x1, double y1, double x2, double y2, bool swap);
    void DrawRectSwap(double x, double y, double w, double h, bool swap);
    void FillRectSwap(double x, double y, double w, double h, bool swap);
    void CircleSwap(double x, double y, double r, bool swap);
    void FillCircleSwap(double x, double y, double r, bool swap);
    void DrawColourPointSwap(double x, double y, bool swap);
    double YTransformSwap(double v, bool swap) const { return swap ? XTransform(v) : YTransform(v); }
    double YScaleSwap(bool swap) const { return swap ? Xscale() : Yscale(); }
    int WidthSwap(bool swap) const { return swap ? Height() : Width(); }
    int CenterHSwap(bool swap) const { return swap ? CenterV() : CenterH(); }
    int LeftSwap(bool swap) const { return swap ? Top : Left; }

private:
    void MakePictures(int width, int height, double pixelRatio);
    void AppendBackground();
    void AppendText(TextShape shape, bool coloured);
    std::vector<double> ToPixels(const std::vector<double>& points) const; // data units to pixels
    // The part of a segment (pixels) between the rows Top and Bottom, as ClipLine draws it;
    // none when no part lies there or an end has no place.
    std::optional<LineRunShape::Segment> Clipped(double x1, double y1, double x2, double y2) const;
    // A point's disc (as FillCircle draws it), added to the run of discs drawn last when it
    // has the same size and opacity.
    void AppendDisc(double x, double y, double r);
    // A point's disc in the current colour and its place in the hit list (pixels).
    void PlacePoint(double x, double y);
    void NotePoint(double x, double y); // hit list, whatever the current observation
    void NoteObservation(double x, double y); // hit list, only with an observation current
    ShapePaint FillPaint(bool blackBorder) const;

    std::size_t discRoom_ = 0; // the discs the next run of discs makes room for
};
