#pragma once
// What a number's text can hold at most, told without writing it: so many digits, a minus
// sign, a point. A column of many such texts (a summary per level) is sized by the widest
// of the shapes its values allow, and only the columns whose shape could be wider than the widest
// text found so far have their texts made.
namespace CellRoom {

struct NumberShape {
    int Digits = -1; // fewer than 0: no bound known (the texts are made and measured)
    bool Minus = false;
    bool Point = false;

    bool Known() const { return Digits >= 0; }
};

} // namespace CellRoom
