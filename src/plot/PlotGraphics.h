#pragma once
// The text settings of a plot's drawing surface (the plot's `g`): the font in which the
// axes and the text operations measure their strings. A window may change the size or
// font after Clear; the size lasts until the next Clear, the font until the plot makes a
// new surface.
#include <QFont>
#include <QString>

class PlotGraphics {
public:
    // The size of text shapes given no size of their own, and of a new surface, in pixels.
    static constexpr double DefaultTextSize = 12;

    PlotGraphics();

    double TextSize() const { return size_; }
    void SetTextSize(double size); // 0 means the default size
    QString TextFont() const { return family_; }
    void SetTextFont(const QString& name);

    int TextHeight() const;
    int TextAscent() const;
    double StringWidth(const QString& s) const;

    // The font in which a text shape of that font name and size is drawn. The names
    // "System" and "SmallSystem" (and an empty name) stand for the interface font.
    static QFont ShapeFont(const QString& name, double size);

private:
    QString family_;
    double size_ = DefaultTextSize;
    QFont font_;
};
