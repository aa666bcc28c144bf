#pragma once

#include <future>
#include <latch>
#include <thread>

namespace werdana {

// Reads on the second core, while werdana starts, what its first window
// would otherwise wait for. Made before the application: the system's font
// configuration (some forty files, the longest part) needs no Qt and is read
// at once; as soon as the application exists follow Qt's font database, the
// Polish collation that the student list sorts with and the fallback fonts
// of the interface font. The libraries keep all three for every thread.
//
//     StartWarmUp warmUp;
//     GuardedApplication app(argc, argv);
//     const StartWarmUp::Running warmingUp = warmUp.applicationMade();
//     ... work without text (settings, splash) ...
//     warmingUp.waitForFonts();
//     ... the first window with text ...
class StartWarmUp
{
public:
    // Waits for the thread when it ends: the application must outlive the
    // reading that uses it.
    class Running
    {
    public:
        explicit Running(StartWarmUp &warmUp) : m_warmUp(warmUp) {}
        ~Running() { m_warmUp.finish(); }
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

        // Until Qt's font database is read. Text asked for meanwhile would
        // make this thread read the font configuration a second time:
        // fontconfig lets each thread that finds none loaded load its own and
        // keeps the first.
        void waitForFonts() const { m_warmUp.m_fontsRead.wait(); }

    private:
        StartWarmUp &m_warmUp;
    };

    StartWarmUp();
    // Without applicationMade, only the font configuration is read.
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp &) = delete;
    StartWarmUp &operator=(const StartWarmUp &) = delete;

    // Called once, right after the application is made.
    [[nodiscard]] Running applicationMade();

    // Waits until the reading is over.
    void finish();

private:
    void tell(bool applicationExists);

    std::promise<bool> m_application;
    std::latch m_fontsRead{1};
    bool m_told = false;
    std::thread m_thread;
};

} // namespace werdana
