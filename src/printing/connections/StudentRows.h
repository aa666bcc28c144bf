#pragma once

// The rows of the two student-list connections: the entries of the
// students' check list in its order, each with its tick, walked by the
// cursor events (first, next, end of data) over the ticked entries only.

#include <vector>

namespace werdana {

class TUczen;
class TWerdana;

struct StudentRowEntry
{
    const TUczen *student = nullptr;
    bool ticked = false;
};

class StudentRows
{
public:
    void setEntries(std::vector<StudentRowEntry> entries) { m_entries = std::move(entries); }
    const std::vector<StudentRowEntry> &entries() const { return m_entries; }

    // The running number becomes 0, the position goes before the first
    // entry, then next().
    void first();
    // Moves to the next ticked entry; the running number grows when one is found.
    void next();
    bool endOfData() const { return m_position >= int(m_entries.size()); }

    int runningNumber() const { return m_running; }
    const TUczen *current() const { return endOfData() || m_position < 0 ? nullptr : m_entries[std::size_t(m_position)].student; }

private:
    std::vector<StudentRowEntry> m_entries;
    int m_position = -1;
    int m_running = 0;
};

// Every student of the group, ticked, in the check list's alphabetical
// order (surname, then first name, Polish collation).
std::vector<StudentRowEntry> AllStudentsAlphabetically(const TWerdana &group);

} // namespace werdana
