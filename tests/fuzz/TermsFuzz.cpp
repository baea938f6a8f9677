// Term lists: the term texts of a model window resolved against a sheet read from text, and
// the design data they give.
#include "FuzzSupport.h"

#include "data/DataWindow.h"
#include "model/ModelClass.h"
#include "numerics/Arrays.h"
#include "numerics/Matrix.h"

#include <algorithm>
#include <string>

namespace {

// The first line holds the term texts separated by "|" (a text beginning with "-" is not
// ticked); the rest is the table.
void Check(const std::uint8_t* data, std::size_t size)
{
    const QString text = Fuzz::Text(data, size);
    const qsizetype end = text.indexOf(u'\n');
    std::vector<QString> rows;
    std::vector<bool> ticked;
    for (const QString& term : text.left(end < 0 ? text.size() : end).split(u'|')) {
        ticked.push_back(!term.startsWith(u'-'));
        rows.push_back(ticked.back() ? term : term.mid(1));
    }
    DataWindow window;
    window.ImportData(end < 0 ? QString() : text.mid(end + 1));
    const ModelClass model = ModelTerms::FromTerms(window.Model(), rows, ticked);
    const int terms = static_cast<int>(std::count(ticked.begin(), ticked.end(), true));
    if (model.Variables != terms || model.Mains + model.Interactions != terms || UBound(model.Variable) != terms)
        Fuzz::Finding("terms", "",
                      std::to_string(terms) + " ticked terms give " + std::to_string(model.Variables) + " variables");
    const auto design = ModelTerms::DesignMatrix(model, window.Model(), [](int) { return true; });
    const int used = UBound(design.Cases);
    if (design ? design->Rows != terms || design->Columns != used : used != 0)
        Fuzz::Finding("design", "", "design data of " + std::to_string(terms) + " terms over " + std::to_string(used) +
                                        " observations has the wrong shape");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 4096, Check); }
