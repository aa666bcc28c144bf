/*
 * Runs the opener once on its own thread and hands its result through a shared future, which start
 * creates, isReady polls and wait blocks on.
 */
#include "DictionaryLoad.h"

#include "spelling/HunspellDictionary.h"

namespace werdana {

DictionaryLoad::DictionaryLoad(Opener open) : m_open(std::move(open))
{
}

DictionaryLoad::~DictionaryLoad()
{
    if (m_thread.joinable())
        m_thread.join();
}

void DictionaryLoad::start(std::function<void()> done)
{
    // A second start is ignored, so the opener and done each run at most once.
    if (m_thread.joinable())
        return;
    std::promise<std::shared_ptr<const HunspellDictionary>> promise;
    m_result = promise.get_future().share();
    m_thread = std::thread([open = std::move(m_open), promise = std::move(promise), done = std::move(done)]() mutable {
        std::shared_ptr<const HunspellDictionary> dictionary;
        try {
            dictionary = open();
        } catch (...) {
            // Out of memory on a huge file: as if there were no dictionary.
            dictionary.reset();
        }
        // The value is set before done runs, so isReady already holds true inside done.
        promise.set_value(std::move(dictionary));
        if (done)
            done();
    });
}

bool DictionaryLoad::isReady() const
{
    // valid() is false before start, and the check keeps wait_for from being called on an empty
    // future.
    return m_result.valid() && m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<const HunspellDictionary> DictionaryLoad::wait()
{
    start();
    return m_result.get();
}

} // namespace werdana
