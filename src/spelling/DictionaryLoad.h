#pragma once

// Reads a dictionary on a thread of its own: a Hunspell dictionary takes a
// few hundred milliseconds to read, which must not hold up a window. The
// result is handed back through wait(), or taken once isReady() says so.

#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace werdana {

class HunspellDictionary;

class DictionaryLoad
{
public:
    using Opener = std::function<std::unique_ptr<HunspellDictionary>()>;

    // Nothing is read until start() or wait().
    explicit DictionaryLoad(Opener open);
    // Waits for a reading still under way: the thread must not outlive the
    // load, and reading never stops halfway.
    ~DictionaryLoad();
    DictionaryLoad(const DictionaryLoad &) = delete;
    DictionaryLoad &operator=(const DictionaryLoad &) = delete;

    // Starts reading; `done` is called on the reading thread once the result
    // is there (a failed reading gives a null dictionary). Once only.
    void start(std::function<void()> done = {});
    bool isStarted() const { return m_thread.joinable(); }
    bool isReady() const;
    // Starts reading if it has not started, and waits for the result.
    std::shared_ptr<const HunspellDictionary> wait();

private:
    Opener m_open;
    std::shared_future<std::shared_ptr<const HunspellDictionary>> m_result;
    std::thread m_thread;
};

} // namespace werdana
