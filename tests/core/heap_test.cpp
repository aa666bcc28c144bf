#include "core/Heap.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace werdana;

namespace {

bool sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

bool hugePagesOff()
{
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return !setting.open(QIODevice::ReadOnly) || setting.readAll().contains("[never]");
}

// The flags of the mapping that holds the address, from /proc/self/smaps.
QStringList mappingFlags(const void *address)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const auto where = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    // A /proc file has no size: it is read to its end, not line by line.
    for (const QByteArray &text : maps.readAll().split('\n')) {
        const QString line = QString::fromLatin1(text).trimmed();
        const QString range = line.section(QLatin1Char(' '), 0, 0);
        if (range.contains(QLatin1Char('-')) && !range.contains(QLatin1Char(':'))) {
            bool ok = false;
            const auto begin = range.section(QLatin1Char('-'), 0, 0).toULongLong(&ok, 16);
            const auto end = range.section(QLatin1Char('-'), 1, 1).toULongLong(&ok, 16);
            inside = where >= begin && where < end;
        } else if (inside && line.startsWith(QLatin1String("VmFlags:"))) {
            return line.mid(8).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }
    return {};
}

} // namespace

// The blocks a start allocates next lie in memory offered as huge pages.
TEST(ConfigureHeap, TheHeapsNextMegabytesAreHugePages)
{
    if (sanitized() || hugePagesOff())
        GTEST_SKIP() << "the sanitizer's allocator, or no transparent huge pages on this machine";
    ConfigureHeap();
    const std::unique_ptr<char, decltype(&std::free)> block(static_cast<char *>(std::malloc(6 << 20)), &std::free);
    ASSERT_TRUE(block);
    // Its middle lies inside a whole 2 MiB stretch of the advised range.
    EXPECT_TRUE(mappingFlags(block.get() + (3 << 20)).contains(QStringLiteral("hg")));
}
