#pragma once
// The inputs of the benchmarks that scripts/bench-against-r compares with R: where the
// environment names a folder in TAVRIN_BENCH_DATA, a benchmark writes the data it measures
// there as TAB text (a heading line, then a row a line, empty where missing), so that R times
// the same task on the same data. Nothing is written, nor formatted, otherwise.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

namespace Bench {

// Writes name.txt once per run, with the text made only then: a benchmark that builds its data
// for each case pays for formatting it neither when nothing is written nor a second time.
inline void SaveForR(const std::string& name, const std::function<std::string()>& text)
{
    const char* folder = std::getenv("TAVRIN_BENCH_DATA");
    if (folder == nullptr || *folder == '\0') return;
    static std::set<std::string> written;
    if (!written.insert(name).second) return;
    std::ofstream(std::string(folder) + "/" + name + ".txt", std::ios::binary) << text();
}

// Names a file the benchmark reads as name.txt in that folder (a symbolic link), so that R
// opens the very file the program opens without a second copy of it.
inline void LinkForR(const std::string& name, const std::string& path)
{
    const char* folder = std::getenv("TAVRIN_BENCH_DATA");
    if (folder == nullptr || *folder == '\0') return;
    const std::string link = std::string(folder) + "/" + name + ".txt";
    std::remove(link.c_str());
    if (::symlink(path.c_str(), link.c_str()) != 0) std::perror("LinkForR");
}

// Columns of equal length used from index 1, to 17 significant digits (read back exactly).
inline std::string ColumnsText(const std::vector<std::string>& headings, const std::vector<const std::vector<double>*>& columns)
{
    std::string text;
    for (std::size_t c = 0; c < headings.size(); ++c) text += headings[c] + (c + 1 < headings.size() ? "\t" : "\n");
    const std::size_t rows = columns.empty() ? 0 : columns[0]->size() - 1;
    char number[32];
    for (std::size_t i = 1; i <= rows; ++i)
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // As %.17g writes it, but with a point whatever the locale.
            const auto written = std::to_chars(number, number + sizeof number, (*columns[c])[i], std::chars_format::general, 17);
            text.append(number, written.ptr);
            text += c + 1 < columns.size() ? '\t' : '\n';
        }
    return text;
}

} // namespace Bench
