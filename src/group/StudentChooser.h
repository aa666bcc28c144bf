#pragma once

// What an operation that works on some of a list of students asks of the
// window: show the students, let the user tick some, answer for each one.
// The SOU import and export, taking students from another group, serial
// printing and the student-data printing all use it; the window's chooser
// dialog implements it, tests and the command-line tool answer in code.

#include <string>
#include <vector>

namespace werdana {

// One student as the chooser lists it.
struct ChooserEntry
{
    int index = 0;    // position in the caller's source list
    std::string text; // "surname first name", Windows-1250
};

class StudentChooser
{
public:
    virtual ~StudentChooser() = default;
    // Shows the entries (each with its own source index; entries may be
    // fewer than the source students) and waits for the user. False when
    // the user cancelled.
    virtual bool choose(const std::vector<ChooserEntry> &entries) = 0;
    // After a confirmed choice: whether the source student with that index
    // was ticked; false for a student that had no entry.
    virtual bool isChosen(int index) const = 0;
};

// A chooser that takes every listed student (no window).
class ChooseAll : public StudentChooser
{
public:
    bool choose(const std::vector<ChooserEntry> &entries) override
    {
        m_listed.assign(entries.empty() ? 0 : std::size_t(MaxIndex(entries) + 1), false);
        for (const ChooserEntry &e : entries)
            if (e.index >= 0)
                m_listed[std::size_t(e.index)] = true;
        return true;
    }
    bool isChosen(int index) const override
    {
        return index >= 0 && std::size_t(index) < m_listed.size() && m_listed[std::size_t(index)];
    }

private:
    static int MaxIndex(const std::vector<ChooserEntry> &entries)
    {
        int max = -1;
        for (const ChooserEntry &e : entries)
            max = e.index > max ? e.index : max;
        return max;
    }
    std::vector<bool> m_listed;
};

} // namespace werdana
