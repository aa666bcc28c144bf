/*
 * Keeps a process-wide count of the heap bytes in use and their high point through
 * AddressSanitizer's malloc and free hooks, and moves the settings, configuration, data, cache and
 * home folders into a private temporary folder. InitFuzzEnvironment does this setup once, and
 * TempPath and WriteTempFile call it too, so they work even if LLVMFuzzerInitialize never ran. A
 * HeapMeter sets the shared high point back to the present level when it is built, and Check
 * compares the rise since then with factor * input size + base. Every failed check or setup step
 * prints one line to stderr and aborts.
 */
#include "FuzzSupport.h"

#include "core/Messages.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fuzz {

namespace {

std::atomic<long long> g_inUse{0};
std::atomic<long long> g_peak{0};

// Compare-exchange loop: on failure compare_exchange_weak reloads peak, so the loop ends once the
// store succeeds or another thread has already stored a value at least as high. With peak 100 and
// now 150 it stores 150, but if another thread stored 200 first, the retry sees 200 and stops.
void raisePeak(long long now)
{
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void onMalloc(const volatile void *, std::size_t size)
{
    // fetch_add returns the total before the addition, so adding size again gives the new total
    // that is offered as a peak.
    raisePeak(g_inUse.fetch_add(static_cast<long long>(size), std::memory_order_relaxed) + static_cast<long long>(size));
}

// Runs before the block is released, while its size can still be asked.
void onFree(const volatile void *ptr)
{
    const void *p = const_cast<const void *>(ptr);
    // Null pointers and blocks from other allocators are skipped, because asking their size is
    // only meaningful for ASan's own blocks.
    if (p && __sanitizer_get_ownership(p))
        g_inUse.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(p)), std::memory_order_relaxed);
}

std::unique_ptr<QTemporaryDir> g_tempDir;

} // namespace

void InitFuzzEnvironment()
{
    if (g_tempDir)
        return;
    // With the hooks missing every HeapMeter would read zero and pass, so the run stops instead.
    if (!__sanitizer_install_malloc_and_free_hooks(onMalloc, onFree)) {
        std::fprintf(stderr, "fuzz: cannot install the allocator hooks (AddressSanitizer needed)\n");
        std::abort();
    }
    g_tempDir = std::make_unique<QTemporaryDir>();
    if (!g_tempDir->isValid()) {
        std::fprintf(stderr, "fuzz: cannot create a temporary folder\n");
        std::abort();
    }
    // Nothing a reader does may reach the user's settings or folders.
    const QByteArray root = g_tempDir->path().toLocal8Bit();
    // Overwrite is 1, so values already set in the environment are replaced too.
    setenv("WERDANA_SETTINGS_ROOT", (root + "/settings").constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").constData(), 1);
    setenv("HOME", root.constData(), 1);
    // Readers report damaged files through messages; a fuzz run shows none.
    werdana::SetMessageHook([](const QString &, const QString &, werdana::MessageKind, werdana::MessageButtons,
                                werdana::MessageResult defaultButton) { return defaultButton; });
}

QString TempPath(const QString &fileName)
{
    InitFuzzEnvironment();
    return g_tempDir->filePath(fileName);
}

QString WriteTempFile(const QString &fileName, const std::string &bytes)
{
    // Reusing a name overwrites the earlier file, and a short write aborts because the target
    // would otherwise read other bytes than the input.
    const QString path = TempPath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

QString ProgramDataFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "fuzz: cannot find the program's folder\n");
        std::abort();
    }
    return QString::fromStdString(exe.parent_path().string());
}

void Fail(const char *property, const std::string &detail)
{
    // The ": " separator appears only with a detail, giving "property failed: memory" or "property
    // failed: memory: ...".
    std::fprintf(stderr, "fuzz: property failed: %s%s%s\n", property, detail.empty() ? "" : ": ", detail.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string Difference(const std::string &first, const std::string &second)
{
    // at stops at the first unequal byte or at the shorter length: "abc" and "abd" give 2, and
    // "ab" and "abc" also give 2.
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    return "sizes " + std::to_string(first.size()) + " and " + std::to_string(second.size())
        + ", first difference at byte " + std::to_string(at);
}

HeapMeter::HeapMeter() : m_start(g_inUse.load(std::memory_order_relaxed))
{
    // Resets the shared peak to the present level, so Peak starts at 0 and any earlier meter's
    // reading is lost.
    g_peak.store(m_start, std::memory_order_relaxed);
}

long long HeapMeter::Peak() const
{
    return g_peak.load(std::memory_order_relaxed) - m_start;
}

void HeapMeter::Check(const char *what, std::size_t inputSize, long long factor, long long baseBytes) const
{
    // A 1000-byte binary input with factor 32 and base 1 << 20 is allowed 32000 + 1048576 =
    // 1080576 bytes.
    const long long allowed = factor * static_cast<long long>(inputSize) + baseBytes;
    const long long peak = Peak();
    // For choosing the limits: the heap each input took.
    static const bool logHeap = std::getenv("WERDANA_FUZZ_HEAP_LOG") != nullptr;
    if (logHeap)
        std::fprintf(stderr, "heap: %s input %zu peak %lld\n", what, inputSize, peak);
    if (peak > allowed)
        Fail("memory", std::string(what) + " of " + std::to_string(inputSize) + " bytes took " + std::to_string(peak)
                + " bytes of heap, more than " + std::to_string(factor) + " x input + " + std::to_string(baseBytes));
}

} // namespace fuzz
