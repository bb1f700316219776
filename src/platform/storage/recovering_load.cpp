/*
 * Offers the main file and then its backup to the acceptor, stopping at the first one accepted.
 * Both tries add to the same result and report, and the report is logged only if the main file was
 * not accepted and at least one of the two existed. The acceptor can run twice, so it should not
 * keep anything from a text it rejects.
 */
#include "platform/storage/recovering_load.h"

#include <string>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/keep_aside.h"
#include "platform/storage/posix_io.h"
#include "platform/storage/text_file.h"

namespace platform {
namespace {

// Missing is kept apart from Rejected because two missing files mean a fresh start without a
// warning, while one rejected file must be reported.
enum class Verdict { Missing, Accepted, Rejected };

// Tries one candidate file; a rejected file is kept aside and the story told in `report`.
Verdict TryCandidate(const std::filesystem::path& candidate, const TextAcceptor& accept,
                     RecoveringLoadResult& result, std::string& report) {
    // A dangling link counts as existing, so it fails in the read below and is rejected, not
    // treated as missing.
    if (!storage_detail::EntryExists(candidate)) return Verdict::Missing;
    StorageResult<std::string> text = ReadTextFile(candidate);
    // A read failure takes the same path as a rejected text. The view given to accept points into
    // the local text and ends with this function.
    StorageStatus verdict = text ? accept(*text, candidate) : text.status();
    if (verdict) return Verdict::Accepted;

    if (!report.empty()) report += "; ";
    report += verdict.error();
    StorageResult<std::filesystem::path> kept = KeepAside(candidate);
    if (kept) {
        result.keptAside.push_back(*kept);
        report += "; kept it as " + kept->string();
    } else {
        // A failed move does not stop recovery: the verdict stays Rejected and the backup is still
        // tried.
        report += "; " + kept.error();
    }
    return Verdict::Rejected;
}

}  // namespace

std::string_view ToString(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::NoFile:
            return "no file";
        case LoadOutcome::Loaded:
            return "loaded";
        case LoadOutcome::RecoveredFromBackup:
            return "recovered from backup";
        case LoadOutcome::StartedNew:
            return "started new";
    }
    return "unknown";
}

RecoveringLoadResult LoadWithRecovery(const std::filesystem::path& file, const TextAcceptor& accept) {
    RecoveringLoadResult result;
    std::string report;
    const Verdict main = TryCandidate(file, accept, result, report);
    if (main == Verdict::Accepted) {
        result.outcome = LoadOutcome::Loaded;
        return result;
    }
    // A missing candidate adds nothing to the report, so this assignment loses no text.
    if (main == Verdict::Missing) report = file.string() + " is missing";

    const std::filesystem::path backup = BackupPathFor(file);
    const Verdict fallback = TryCandidate(backup, accept, result, report);
    if (fallback == Verdict::Accepted) {
        // The backup is not copied back here; the main name stays as it is until something writes
        // it.
        result.outcome = LoadOutcome::RecoveredFromBackup;
        log::Warning(report + "; loaded the backup " + backup.string());
        return result;
    }
    if (main == Verdict::Missing && fallback == Verdict::Missing) {
        result.outcome = LoadOutcome::NoFile;
        return result;
    }
    result.outcome = LoadOutcome::StartedNew;
    // With a rejected main file and no backup the line reads "<reason>; kept it as <path>; no
    // backup; starting from new data".
    log::Warning(report + (fallback == Verdict::Missing ? "; no backup" : "") + "; starting from new data");
    return result;
}

}  // namespace platform
