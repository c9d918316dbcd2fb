// SPDX-License-Identifier: MIT
#include "core/errors.h"

#include <cstdio>

namespace core {

namespace {
// Built on first call, so it is usable even from another file's static initialisation; the
// reference lets nameProgram replace the text in place.
std::string& programName() {
    static std::string name(ProgramName);
    return name;
}
} // namespace

void nameProgram(std::string_view name) {
    programName() = name;
}

std::string programMessage(std::string_view what) {
    return programName() + ": " + std::string(what);
}

void reportOnStandardError(const std::string& message) {
    std::fprintf(stderr, "%s\n", programMessage(message).c_str());
}

namespace {

// The program's one error sink, set by the application at start.
void reportNameOnStandardError(const std::string& name, const std::string&) {
    reportOnStandardError(name);
}

ErrorReporter& reporter() {
    static ErrorReporter instance = reportNameOnStandardError;
    return instance;
}

} // namespace

void setErrorReporter(ErrorReporter newReporter) {
    // An empty reporter restores the standard error one, so guardedCall can call reporter()
    // without testing it.
    reporter() = newReporter ? std::move(newReporter) : ErrorReporter(reportNameOnStandardError);
}

void guardedCall(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const RuntimeError& error) {
        // RuntimeError is caught ahead of its base std::exception, which would otherwise take it
        // and lose the plain words. Int16::plusOne() at 32767 with no words reports "Overflow" for
        // both arguments.
        reporter()(error.what(), error.plainWords().empty() ? error.what() : error.plainWords());
    } catch (const std::exception& error) {
        reporter()(error.what(), error.what());
    }
}

} // namespace core
