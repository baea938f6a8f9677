// A sort of the observations: each array by observation moved to the new order, the arrays
// the sheet shares taken from its moved columns, so that the cells' texts never move and
// nothing is classified or levelled again.
#include "model/DataModel.h"

#include "model/Reordering.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"
#include "numerics/Parallel.h"

#include <algorithm>
#include <functional>

using Arrays::At;

DataModel::SheetShares DataModel::SharedWithSheet() const
{
    SheetShares shared;
    const int columns = f_Sheet ? std::min(UBound(f_Variable), f_Sheet->ColumnCount()) : 0;
    shared.Numbers.assign(At(columns) + 1, 0);
    shared.Codes.assign(At(columns) + 1, 0);
    for (int c = 1; c <= columns; ++c) {
        const CellColumn& cells = f_Sheet->Column(c - 1);
        if (const int b = NumericOfColumn(c); b >= 1 && b <= UBound(f_Continuous))
            shared.Numbers[At(c)] = f_Continuous[At(b)].Shares(cells.Numbers()) ? 1 : 0;
        if (const int k = CategoricalOfColumn(c); k >= 1 && k <= UBound(f_Categorical))
            shared.Codes[At(c)] = f_Categorical[At(k)].SharesCodes(cells.Codes()) ? 1 : 0;
    }
    return shared;
}

void DataModel::ReorderObservations(const std::vector<int>& order, const SheetShares& shared,
                                    const std::vector<CellColumn>* moved)
{
    const auto cellsOf = [&](int c) -> const CellColumn* {
        if (moved) return c <= static_cast<int>(moved->size()) ? &(*moved)[At(c - 1)] : nullptr;
        return f_Sheet && c <= f_Sheet->ColumnCount() ? &f_Sheet->Column(c - 1) : nullptr;
    };
    const auto sharedAt = [](const std::vector<char>& flags, int c) { return c >= 1 && c <= UBound(flags) && flags[At(c)] != 0; };
    // Every array moves on its own: a variable's numbers and codes, each flag array, each
    // code array, the slice and the colours, all side by side.
    std::vector<std::function<void()>> moves;
    for (int c = 1; c <= UBound(f_Variable); ++c) moves.emplace_back([&, c] {
        const CellColumn* cells = cellsOf(c);
        const std::shared_ptr<std::vector<double>> numbers = cells ? cells->Numbers() : nullptr;
        const std::shared_ptr<std::vector<std::uint32_t>> codes = cells ? cells->Codes() : nullptr;
        // An array the model came to hold apart from the sheet's (a typed cell writes both)
        // is shared again where the two, moved, agree.
        if (const int b = NumericOfColumn(c); b >= 1 && b <= UBound(f_Continuous)) {
            NumberColumn& values = f_Continuous[At(b)];
            if (numbers && sharedAt(shared.Numbers, c)) {
                values = NumberColumn::Shared(numbers);
            } else {
                values.Reorder(order);
                if (numbers && values == *numbers) values = NumberColumn::Shared(numbers);
            }
        }
        if (const int k = CategoricalOfColumn(c); k >= 1 && k <= UBound(f_Categorical)) {
            CategoricalColumn& texts = f_Categorical[At(k)];
            if (codes && sharedAt(shared.Codes, c)) {
                texts.TakeCodes(codes);
            } else {
                texts.Reorder(order);
                if (codes && texts.SharesTexts(cells->TextList()) && texts.SameCodes(*codes)) texts.TakeCodes(codes);
            }
        }
    });
    for (std::vector<bool>& present : f_Present)
        moves.emplace_back([flags = &present, &order] { *flags = Reordering::Gathered(*flags, order, 1); });
    for (CodeColumn& codes : f_Code) moves.emplace_back([column = &codes, &order] { column->Reorder(order); });
    moves.emplace_back([&] { f_Sliced = Reordering::Gathered(f_Sliced, order, 1); });
    if (!f_ColourLevel.empty()) moves.emplace_back([&] { f_ColourLevel.Reorder(order); });
    if (!f_Count.empty()) moves.emplace_back([&] { f_Count.Reorder(order); });
    Parallel::ForEach(static_cast<int>(moves.size()), [&](int i) { moves[At(i)](); });
}
