/*
 * Runs one input at a time through a target's check and turns a broken property into a saved file
 * or an abort. Run notes the input in two globals, because Finding is not handed the bytes. With a
 * findings folder set, Finding has Save write them out, then throws Stop, which unwinds the check
 * back to Run. So Finding must be called from inside a check that Run started, on the same thread.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QStringDecoder>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Fuzz {

namespace {

// Thrown by Finding to end the check of one input.
struct Stop {};

const std::uint8_t* inputData = nullptr;
std::size_t inputSize = 0;

// At most this many signatures of one kind are saved.
constexpr int kSignaturesPerKind = 20;

std::string Hex(std::uint64_t h)
{
    // Sixteen zero-padded digits and the terminator, so cutting the first eight in Save always
    // works.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::uint64_t Hash(const std::string& s)
{
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (const unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

void Save(const std::filesystem::path& folder, const std::string& kind, const std::string& signature,
          const std::string& message)
{
    namespace fs = std::filesystem;
    // The signature is hashed because Shape keeps punctuation such as "/", which would break a
    // file name.
    const fs::path input = folder / ("finding-" + kind + "-" + Hex(Hash(signature)).substr(0, 8));
    std::error_code error;
    // An equally long input does not replace the saved one; only a strictly shorter one does.
    if (fs::exists(input, error) && fs::file_size(input, error) <= inputSize) return;
    // The limit applies to new signatures only, so a known one can still shrink once the limit is
    // reached.
    if (!fs::exists(input, error)) {
        int saved = 0;
        const std::string prefix = "finding-" + kind + "-";
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.path().filename().string().starts_with(prefix) && entry.path().extension() != ".txt") ++saved;
        if (saved >= kSignaturesPerKind) return;
    }
    // Written beside and renamed, so that parallel jobs never leave half a file.
    const fs::path temporary = input.string() + ".part" + std::to_string(::getpid());
    std::ofstream(temporary, std::ios::binary)
        .write(reinterpret_cast<const char*>(inputData), static_cast<std::streamsize>(inputSize));
    fs::rename(temporary, input, error);
    std::ofstream(input.string() + ".txt") << message << '\n';
}

} // namespace

int Run(const std::uint8_t* data, std::size_t size, std::size_t maxSize, Check check)
{
    if (size > maxSize) return -1;
    inputData = data;
    inputSize = size;
    // Only Stop is caught; any other exception escapes the check and is not taken for a reported
    // finding.
    try {
        check(data, size);
    } catch (const Stop&) {
    }
    return 0;
}

QString Text(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // The decoder knows of errors only after it has converted the bytes, so this test must follow
    // the conversion.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

void Finding(const std::string& kind, const std::string& signature, const std::string& message)
{
    const char* folder = std::getenv("FUZZ_FINDINGS");
    if (!folder || !*folder) {
        std::fprintf(stderr, "FINDING %s [%s]: %s\n", kind.c_str(), signature.c_str(), message.c_str());
        std::fflush(stderr);
        std::abort();
    }
    Save(folder, kind, signature, message);
    throw Stop();
}

std::string Shown(const QString& text)
{
    std::string out = "\"";
    for (const char32_t c : text.toUcs4()) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u{%x}", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out + "\"";
}

std::string Shape(const QString& text)
{
    std::string shape;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Every letter becomes "a", so t, s, n, r and u cannot be mistaken for input letters.
        // "12.50 kg" gives "9.9sa".
        char k = u >= '0' && u <= '9' ? '9'
                 : (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ? 'a'
                 : u == '\t' ? 't' : u == ' ' ? 's' : u == '\n' ? 'n' : u == '\r' ? 'r'
                 : u > 32 && u < 127 ? static_cast<char>(u) : 'u';
        if (shape.empty() || shape.back() != k) shape += k;
        if (shape.size() == 16) break;
    }
    return shape;
}

} // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // An offscreen application, never destroyed: the process ends inside the fuzzing driver,
    // after Qt's own globals are gone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they must outlive this call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    return 0;
}
