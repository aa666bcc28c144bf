#pragma once

#include <future>
#include <thread>

namespace werdana {

// Reads the fonts on the second core while werdana starts, so that the main
// window's first text finds them ready. Made before the application: the
// system's font configuration (some forty files, the longest part) needs no
// Qt and is read at once; Qt's font database follows on the same thread as
// soon as the application exists.
//
//     FontWarmUp fonts;
//     GuardedApplication app(argc, argv);
//     const FontWarmUp::Reading reading = fonts.applicationMade();
class FontWarmUp
{
public:
    // Waits for the thread when it ends: the application must outlive Qt's
    // part of the reading.
    class Reading
    {
    public:
        explicit Reading(FontWarmUp &warmUp) : m_warmUp(warmUp) {}
        ~Reading() { m_warmUp.finish(); }
        Reading(const Reading &) = delete;
        Reading &operator=(const Reading &) = delete;

    private:
        FontWarmUp &m_warmUp;
    };

    FontWarmUp();
    // Without applicationMade, Qt's part is left out.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Called once, right after the application is made.
    [[nodiscard]] Reading applicationMade();

    // Waits until the reading is over.
    void finish();

private:
    void tell(bool applicationExists);

    std::promise<bool> m_application;
    bool m_told = false;
    std::thread m_thread;
};

} // namespace werdana
