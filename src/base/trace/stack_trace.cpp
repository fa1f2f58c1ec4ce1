// The part of `StackTrace` that stands on the stack-walking library.

#include "base/trace/stack_trace.h"

// The library's code is linked in, not compiled here.
#define BOOST_STACKTRACE_LINK
#include <boost/stacktrace.hpp>

// Kept out of line, so that its own frame is always the one to leave out.
[[gnu::noinline]] StackTrace StackTrace::Here(std::size_t skipped) {
    const boost::stacktrace::stacktrace walked(skipped + 1, kDeepest);
    StackTrace trace;
    trace._frames.reserve(walked.size());
    for (const boost::stacktrace::frame& frame : walked) {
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
