/*
 * Runs two callables at once where a thread can be had and in sequence otherwise. On the threaded
 * path each side's exception is held until the join, and at most one is then rethrown.
 */
#include "platform/core/run_alongside.h"

#include <exception>
#ifndef __EMSCRIPTEN__
#include <system_error>
#include <thread>
#endif

namespace platform {

void RunAlongside(const std::function<void()>& alongside, const std::function<void()>& here) {
#ifndef __EMSCRIPTEN__
    std::exception_ptr alongsideFailure;
    std::thread helper;
    try {
        helper = std::thread([&] {
            try {
                alongside();
            } catch (...) {
                // An exception leaving a thread's function would end the process, so it is carried
                // back to the caller.
                alongsideFailure = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: one after the other.
    }
    if (helper.joinable()) {
        std::exception_ptr hereFailure;
        try {
            here();
        } catch (...) {
            // Held back because destroying a thread that is still joinable terminates the process.
            hereFailure = std::current_exception();
        }
        helper.join();
        if (hereFailure) std::rethrow_exception(hereFailure);
        if (alongsideFailure) std::rethrow_exception(alongsideFailure);
        return;
    }
#endif
    here();
    alongside();
}

}  // namespace platform
