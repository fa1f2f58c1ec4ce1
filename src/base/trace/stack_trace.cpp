// The part of `StackTrace` that stands on the stack-walking library.

#define BOOST_STACKTRACE_LINK
#include "base/trace/stack_trace.h"

#include <boost/stacktrace.hpp>

// Kept out of line, so that its own frame is always the one to leave out.
[[gnu::noinline]] StackTrace StackTrace::Here(std::size_t skipped) {
    StackTrace trace;
    for (const boost::stacktrace::frame& frame :
         boost::stacktrace::stacktrace(skipped + 1, kDeepest)) {
        trace._frames.push_back(frame.address());
    }
    return trace;
}

std::string StackTrace::Text() const {
    std::string text;
    for (const void* address : _frames) {
        if (!text.empty()) {
            text += '\n';
        }
        text += boost::stacktrace::to_string(boost::stacktrace::frame(address));
    }
    return text;
}
