/*
 * Turns two lists of command names into three parallel things at compile time: the enumerators of
 * an enum, a table of their names as text, and arrays of their values. Each list takes a macro X
 * and applies it to every name in it, so one entry feeds all three. The enum, the name table and
 * the array of all commands expand the menu list first and the other list second, and this shared
 * order is what lets Name use an enumerator's value as an index. Everything is a constant, so
 * nothing has to be set up before use.
 */
#pragma once
// Every command that a document window or the application runs, declared once. The command
// table's records (app/CommandTable.cpp) and the windows' handlers and enabling
// (DocumentWindow::MenuAction, DocumentWindow::Enabler) name a command by its enumerator, so
// the compiler checks the spelling on both sides; a command's name, the object name of its
// menu item, is made from the same line. The header sits in the data library, the lowest one
// whose windows handle commands, so that every window library can include it.
#include <array>
#include <cstddef>

// The commands of the menu bar's items, in the bar's order; each has one record in the
// command table.
#define TAVRIN_MENU_COMMANDS(X)                                                                                        \
    X(FileOpen)                                                                                                        \
    X(FileClose)                                                                                                       \
    X(FileSave)                                                                                                        \
    X(FileSaveAs)                                                                                                      \
    X(FileSaveSession)                                                                                                 \
    X(FileQuit)                                                                                                        \
    X(EditUndo)                                                                                                        \
    X(EditRedo)                                                                                                        \
    X(EditCopy)                                                                                                        \
    X(EditCopyLegend)                                                                                                  \
    X(EditPaste)                                                                                                       \
    X(EditInsertRows)                                                                                                  \
    X(EditDeleteRows)                                                                                                  \
    X(EditInsertColumn)                                                                                                \
    X(EditDeleteColumns)                                                                                               \
    X(EditSlice)                                                                                                       \
    X(Confidence)                                                                                                      \
    X(Confidence1)                                                                                                     \
    X(Confidence2)                                                                                                     \
    X(EditSample)                                                                                                      \
    X(EditSplit)                                                                                                       \
    X(EditTypes)                                                                                                       \
    X(EditOrder)                                                                                                       \
    X(EditCounts)                                                                                                      \
    X(EditDifference)                                                                                                  \
    X(EditTransform)                                                                                                   \
    X(EditResiduals)                                                                                                   \
    X(EditSwapAxes)                                                                                                    \
    X(VisualisePolygonPlot)                                                                                            \
    X(VisualiseScatterplot)                                                                                            \
    X(VisualiseQuantilePlot)                                                                                           \
    X(VisualiseScatterPlot3D)                                                                                          \
    X(VisualiseStarPlot)                                                                                               \
    X(VisualiseEffectsPlot)                                                                                            \
    X(VisualiseBarChart)                                                                                               \
    X(VisualiseLogisticPlot)                                                                                           \
    X(VisualiseTimePlot)                                                                                               \
    X(VisualiseCircularPlot)                                                                                           \
    X(SummariseStatistics)                                                                                             \
    X(SummarisePCA)                                                                                                    \
    X(SummariseCorrespondence)                                                                                         \
    X(AnalyseCategorical)                                                                                              \
    X(AnalyseChiSquare)                                                                                                \
    X(AnalyseContinuous)                                                                                               \
    X(AnalyseCompareGroups)                                                                                            \
    X(AnalyseTwoWayANOVA)                                                                                              \
    X(AnalyseRegression)                                                                                               \
    X(AnalyseMultipleRegression)                                                                                       \
    X(AnalyseLogisticRegression)                                                                                       \
    X(LearnDistributions)                                                                                              \
    X(LearnContinuousDistributions)                                                                                    \
    X(LearnDiscreteProbability)                                                                                        \
    X(LearnRandomNumbers)                                                                                              \
    X(LearnNoise)                                                                                                      \
    X(LearnSamplingVariability)                                                                                        \
    X(LearnLargeNumbers)                                                                                               \
    X(LearnCorrelation)                                                                                                \
    X(LearnLeastSquares)                                                                                               \
    X(LearnLSOutliers)                                                                                                 \
    X(LearnPower)                                                                                                      \
    X(AppleAboutTavrin)

// Commands that a window handles but no item of the menu bar offers, so nothing chooses
// them: printing a bar chart, the data window's derived columns and differences, the
// multivariate plot's symbols, the univariate plots' grid and frame. The command table holds
// no record of them.
#define TAVRIN_COMMANDS_WITHOUT_ITEM(X)                                                                                \
    X(FilePrint)                                                                                                       \
    X(EditDifferences)                                                                                                 \
    X(EditObservation)                                                                                                 \
    X(EditName)                                                                                                        \
    X(EditSymbols)                                                                                                     \
    X(EditGrid)                                                                                                        \
    X(EditFrame)

// Passed to the lists by its bare name, this macro is not expanded until a list puts it before a
// parenthesis, as X(FileOpen) becomes FileOpen followed by a comma. It is undefined straight after
// the enum, while the two lists stay defined for whoever includes the header. In the lists, every
// line but the last ends in a backslash; a comment begun with two slashes on such a line would
// swallow the entries below it, because lines are joined before comments are removed.
#define TAVRIN_COMMAND_ENUMERATOR(name) name,
// No enumerator is given a value, so they run from 0 without gaps: FileOpen is 0, FileSave is 2,
// the last menu command, AppleAboutTavrin, is 60, FilePrint is 61 and EditFrame is 67. A command
// inserted or moved shifts the values after it, so a number is good only within one build, whereas
// the name stays the same. The enum is scoped, so short names such as Confidence do not spill into
// the files that include this, and a use as an index needs a cast.
enum class Command {
    // Nothing stands between the two lists because each entry brings its own comma; the one left
    // after EditFrame is allowed in an enum, as it is in the array initialisers below. A name
    // entered twice, in one list or across both, would declare the same enumerator twice and stop
    // the build here, so each command belongs to exactly one list.
    TAVRIN_MENU_COMMANDS(TAVRIN_COMMAND_ENUMERATOR) TAVRIN_COMMANDS_WITHOUT_ITEM(TAVRIN_COMMAND_ENUMERATOR)
};
#undef TAVRIN_COMMAND_ENUMERATOR

namespace Commands {

// The # makes a string literal of the entry's spelling, so X(FileSave) gives "FileSave" and a
// comma. Renaming an entry therefore changes the text that Name returns along with the enumerator,
// and any text elsewhere that must match it is not checked by the compiler.
#define TAVRIN_COMMAND_NAME(name) #name,
// The lists must be expanded here in the same order as in the enum, since Name looks up by
// position alone: Command::FileSave is 2 and kNames[2] is "FileSave". Swapping the lists would
// still compile but give wrong names. The table has 68 entries, 0 to 67, and Name does no range
// check, so it must be given a declared enumerator, not a number cast to Command from outside that
// range. The texts are string literals, which last as long as the program; a caller may keep the
// pointer and must not free it.
inline constexpr const char* kNames[] = {
    TAVRIN_MENU_COMMANDS(TAVRIN_COMMAND_NAME) TAVRIN_COMMANDS_WITHOUT_ITEM(TAVRIN_COMMAND_NAME)};
#undef TAVRIN_COMMAND_NAME

// The command's name, the object name of its menu item: "FileSave" for Command::FileSave.
constexpr const char* Name(Command command) { return kNames[static_cast<std::size_t>(command)]; }

// The qualified name makes each element a Command, from which std::array deduces both its element
// type and its length: 68 for kAll and 7 for kWithoutItem, with no count to keep up by hand. An
// entry's place in kAll equals its value, and kWithoutItem repeats the tail of kAll, so kAll[61]
// and kWithoutItem[0] are both FilePrint. The list of commands without an item must keep at least
// one entry, because an empty initialiser leaves nothing to deduce from. Both arrays use this
// macro, so it is undefined only after the second.
#define TAVRIN_COMMAND_VALUE(name) Command::name,
// Every command, in the order of their declaration.
inline constexpr std::array kAll = {
    TAVRIN_MENU_COMMANDS(TAVRIN_COMMAND_VALUE) TAVRIN_COMMANDS_WITHOUT_ITEM(TAVRIN_COMMAND_VALUE)};
// The commands that no item of the menu bar offers.
inline constexpr std::array kWithoutItem = {TAVRIN_COMMANDS_WITHOUT_ITEM(TAVRIN_COMMAND_VALUE)};
#undef TAVRIN_COMMAND_VALUE

} // namespace Commands
