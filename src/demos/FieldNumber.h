#pragma once
// How the demonstrations read their edit fields: leniently, by the leading number of the
// text with blanks around it ignored (0 when there is none), with a magnitude too large for a double read as an infinity
// of its sign, so that a clamp that follows sees it as beyond every bound.
#include <QStringView>

namespace FieldNumber {

double Read(QStringView text);
// v clamped to the 32-bit range, its fraction dropped (toward zero).
int WholeNumber(double v);

} // namespace FieldNumber
