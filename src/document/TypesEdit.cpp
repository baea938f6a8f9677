#include "document/TypesEdit.h"

#include "document/DocumentView.h"
#include "document/EditBytes.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

std::vector<int> TypedColumns(const std::vector<TypesEdit::Type>& types)
{
    std::vector<int> columns;
    for (const TypesEdit::Type& type : types) columns.push_back(type.Column);
    return columns;
}

} // namespace

TypesEdit::TypesEdit(DataDocument& doc, DocumentView& view, QString name, std::vector<Type> types)
    : doc_(doc), view_(view), name_(std::move(name)), types_(std::move(types)), undo_(doc, TypedColumns(types_))
{
    types_.shrink_to_fit();
}

bool TypesEdit::Changes(const DataDocument& doc, const Type& type)
{
    const DataModel& model = doc.Model();
    const int k = model.CategoricalOfColumn(type.Column);
    if ((type.Categorical ? k : model.NumericOfColumn(type.Column)) < 1) return false; // a kind the cells do not allow
    const bool categorical = k >= 1 && k <= UBound(model.TreatAsCategorical()) && model.TreatAsCategorical()[Arrays::At(k)];
    return categorical != type.Categorical;
}

void TypesEdit::Treat(DataDocument& doc, DocumentView& view, std::vector<Type> types)
{
    // The last choice of a column stands; only a column whose type changes is kept.
    std::vector<Type> changed;
    for (auto type = types.rbegin(); type != types.rend(); ++type) {
        if (std::any_of(changed.begin(), changed.end(), [&](const Type& kept) { return kept.Column == type->Column; })) continue;
        changed.push_back(*type);
    }
    std::erase_if(changed, [&](const Type& type) { return !Changes(doc, type); });
    if (changed.empty()) return;
    std::reverse(changed.begin(), changed.end());
    doc.Carry(std::shared_ptr<TypesEdit>(
        new TypesEdit(doc, view, doc.TakeEditName(QStringLiteral("Types")), std::move(changed))));
}

void TypesEdit::Apply(bool forward)
{
    if (forward) {
        for (const Type& type : types_) doc_.TreatColumnAs(type.Column, type.Categorical);
        // The tallies, and a condition of the slice on a variable no longer categorical moved.
        doc_.FollowTypes();
        undo_.Settle(doc_);
    } else if (undo_.Put(doc_)) {
        doc_.Slice();
        view_.ShowSlice();
    }
    // A type changed of the colouring variable colours anew (a shading or levels).
    const int colour = doc_.ColourVariable();
    const bool coloured =
        colour > 0 && std::any_of(types_.begin(), types_.end(), [&](const Type& type) { return type.Column == colour; });
    ShowEdited(doc_, view_, coloured);
}

std::int64_t TypesEdit::Bytes() const
{
    return static_cast<std::int64_t>(sizeof(TypesEdit) + sizeof(Type) * types_.capacity()) + TextBytes(name_) +
           undo_.Bytes();
}
