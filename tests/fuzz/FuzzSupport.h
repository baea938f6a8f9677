#pragma once
// What every fuzzing target shares: the Qt application that data windows need (started by
// LLVMFuzzerInitialize, defined here), the input bytes as the program would read them, and
// the report of a finding. A target defines LLVMFuzzerTestOneInput only.
//
// A target's check runs through Run, which bounds the input size. A broken property calls
// Finding with a kind (what broke) and a signature (the shape of the input that broke it).
// When FUZZ_FINDINGS names a folder, the input is saved there once per kind and signature,
// the shortest kept, beside a .txt file with the message, and fuzzing goes on with the next
// input; without it (replaying a file) the message is printed and the run aborts.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Fuzz {

using Check = void (*)(const std::uint8_t* data, std::size_t size);

// Runs the check on inputs of at most maxSize bytes; -1 (not kept) for longer ones.
int Run(const std::uint8_t* data, std::size_t size, std::size_t maxSize, Check check);

// The bytes as text the way a file is read: UTF-8, or Latin-1 byte for byte when the bytes
// are not valid UTF-8.
QString Text(const std::uint8_t* data, std::size_t size);

// Reports a broken property of the input under way and ends its check.
[[noreturn]] void Finding(const std::string& kind, const std::string& signature, const std::string& message);

// A text quoted for a finding's message, escapes and all.
std::string Shown(const QString& text);

// The shape of a text for a signature: digits become 9, letters a, a TAB t, a space s, line
// breaks n and r, other non-ASCII characters u; runs of one class count once; at most 16.
std::string Shape(const QString& text);

} // namespace Fuzz

// The entry points both drivers call.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
