// The status of an analysis (LGO's return value, see include/torvi.h), the
// meaning torvi prints with it, and the exit status of torvi that stands for
// it, so that a shell script can tell the kinds of run apart.
#pragma once

#include <cstdint>
#include <string>

namespace torvi::host {

// Exit statuses of the host.  A run whose only news is warnings (status -N
// or -300) exits 0: every load case was solved and the report holds complete
// results, as a compiler that warns still produces its output.  The warnings
// are printed with the status, and the report holds each one; a script that
// must stop on them can test the status line.  An engineer must not take a
// run with an unsolved load case for a finished design, so -500 is an error.
constexpr int kExitClean = 0;          // status 0, -N, -300
constexpr int kExitInputError = 1;     // status 100 + N
constexpr int kExitRuntimeError = 2;   // status 200 + N, 999
constexpr int kExitNoSolution = 3;     // status -500
constexpr int kExitEngineNotRun = 4;   // library not loaded, status 99, unknown status, folder not usable
constexpr int kExitEngineDied = 5;     // the engine's process ended (a signal, an exit) before LGO returned
constexpr int kExitHostFailed = 6;     // standard output could not be written, or the host ran out of memory
constexpr int kExitUsage = 64;         // command-line error (EX_USAGE of sysexits.h)

constexpr int32_t kStatusNoSolution = -500;
constexpr int32_t kStatusSeveralWarnings = -300;
constexpr int32_t kStatusWrongVersion = 99;
constexpr int32_t kStatusLookupFailure = 999;

// The engine numbers its warnings from 1 to 10000; a run whose only kind of
// warning is N returns -N.
constexpr int32_t kLastWarningNumber = 10000;

enum class StatusKind {
    Normal,           // 0
    Warning,          // -N, N from 1 to kLastWarningNumber
    SeveralWarnings,  // -300
    NoSolution,       // -500
    InputError,       // 100 + N, N from 1 to 99
    RuntimeError,     // 200 + N, N from 1 to 99
    LookupFailure,    // 999
    WrongVersion,     // 99
    Unknown,          // any other value: the engine never returns it
};

// The kind of status s.  The meaning and the exit status both follow from it,
// so that they never disagree.
constexpr StatusKind Kind_Of(int32_t s) {
    if (s == 0) return StatusKind::Normal;
    if (s == kStatusSeveralWarnings) return StatusKind::SeveralWarnings;
    if (s == kStatusNoSolution) return StatusKind::NoSolution;
    if (s < 0 && s >= -kLastWarningNumber) return StatusKind::Warning;
    if (s > 100 && s < 200) return StatusKind::InputError;
    if (s > 200 && s < 300) return StatusKind::RuntimeError;
    if (s == kStatusLookupFailure) return StatusKind::LookupFailure;
    if (s == kStatusWrongVersion) return StatusKind::WrongVersion;
    return StatusKind::Unknown;
}

// What status s means, as printed after "Status s: ".
inline std::string Status_Meaning(int32_t s) {
    switch (Kind_Of(s)) {
        case StatusKind::Normal: return "the analysis ended normally";
        case StatusKind::Warning: return "one kind of warning was reported (warning " + std::to_string(-s) + ")";
        case StatusKind::SeveralWarnings: return "more than one kind of warning was reported";
        case StatusKind::NoSolution: return "at least one load case has no solution";
        case StatusKind::InputError: return "the analysis ended due to input error No. " + std::to_string(s - 100);
        case StatusKind::RuntimeError:
            if (s == 260)
                return "the analysis ended due to runtime error No. 60: an output file could not be written "
                       "completely (disk full or file-size limit); the report, plot or run-message file is "
                       "incomplete";
            return "the analysis ended due to runtime error No. " + std::to_string(s - 200);
        case StatusKind::LookupFailure: return "internal error of the soil-property lookups";
        case StatusKind::WrongVersion: return "wrong interface version; nothing was done";
        case StatusKind::Unknown: break;
    }
    return "unknown status";
}

// The exit status of torvi after a run that returned status s.
constexpr int Exit_Status(int32_t s) {
    switch (Kind_Of(s)) {
        case StatusKind::Normal:
        case StatusKind::Warning:
        case StatusKind::SeveralWarnings: return kExitClean;
        case StatusKind::NoSolution: return kExitNoSolution;
        case StatusKind::InputError: return kExitInputError;
        case StatusKind::RuntimeError:
        case StatusKind::LookupFailure: return kExitRuntimeError;
        case StatusKind::WrongVersion:
        case StatusKind::Unknown: break;
    }
    return kExitEngineNotRun;
}

}  // namespace torvi::host
