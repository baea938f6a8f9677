/*
 * Reads numbers from cell texts by fixed ASCII rules, whatever the locale. IsNumber looks at the
 * characters alone, while LeadingNumber gathers digits and one point and leaves the conversion to
 * std::from_chars. The two can disagree: "-" passes the first and gives no value in the second.
 */
#include "data/CellNumbers.h"

#include <charconv>
#include <string>

namespace CellNumbers {

namespace {
// QChar::isDigit would also admit digits of other scripts, which LeadingNumber would garble when
// it narrows them to char.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

bool IsNumber(QStringView text)
{
    if (text.isEmpty()) return false;
    const QChar first = text[0];
    if (!IsDigit(first) && first != u'+' && first != u'-' && first != u'.') return false;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (!IsDigit(text[i]) && text[i] != u'.') return false;
    return true;
}

std::optional<double> LeadingNumber(QStringView text)
{
    std::string number;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        // The sign is kept apart because from_chars accepts no leading plus; it is put back on the
        // finished value.
        negative = text[i] == u'-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            digits = true;
            number.push_back(static_cast<char>(c.unicode()));
        } else if (c == u'.' && !point) {
            point = true;
            number.push_back('.');
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // A magnitude beyond the range of a double is not a usable number.
        return std::nullopt;
    }
    if (result.ec != std::errc()) return std::nullopt;
    return negative ? -value : value;
}

} // namespace CellNumbers
