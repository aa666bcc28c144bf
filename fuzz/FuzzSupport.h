#pragma once

// What every fuzz target shares: a private temporary folder with the
// settings and the user's folders moved into it, messages swallowed instead
// of shown, a meter of the heap a read takes, and a failed property ending
// the run.

#include <QString>

#include <cstddef>
#include <string>

namespace fuzz {

// Sets up the process once (call from LLVMFuzzerInitialize or the first
// input): the temporary folder, the environment and the message hook.
void InitFuzzEnvironment();

// A folder private to this process, removed when it ends.
QString TempPath(const QString &fileName);

// Writes the bytes to a file in the private folder and returns its path.
QString WriteTempFile(const QString &fileName, const std::string &bytes);

// The folder of the fuzz executable, where the files that ship beside the
// program (sou1_00.xsd) are copied by the build.
QString ProgramDataFolder();

// Reports the property that failed and aborts, so that libFuzzer keeps the
// input as a crash.
[[noreturn]] void Fail(const char *property, const std::string &detail = std::string());

// Where two written files part: "sizes A and B, first difference at N".
std::string Difference(const std::string &first, const std::string &second);

// Counts the heap bytes in use between its construction and Check(): the
// highest amount above the level at construction, all threads and all
// allocators (malloc and operator new) included. Needs AddressSanitizer's
// allocator hooks.
class HeapMeter
{
public:
    HeapMeter();
    // Peak bytes above the starting level so far.
    long long Peak() const;
    // Fails when the peak exceeds factor * inputSize + baseBytes.
    void Check(const char *what, std::size_t inputSize, long long factor, long long baseBytes) const;

private:
    long long m_start;
};

} // namespace fuzz
