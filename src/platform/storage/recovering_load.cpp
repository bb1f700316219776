/*
 * Loads a file by trying it, then its backup, and settles on one outcome. Both attempts go through
 * the same helper, which moves a bad version aside and adds to a shared report that becomes a
 * single warning. Texts that were read but refused are collected on the way, and the optional
 * salvage step sees them only after both attempts have failed.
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

// Missing and Rejected are kept apart because only two missing versions count as a fresh start
// without a warning.
enum class Verdict { Missing, Accepted, Rejected };

// A version that was read but not accepted: its text, for a later salvage.
struct RejectedText {
    std::filesystem::path keptAs;
    std::string text;
};

// Tries one candidate file; a rejected file is kept aside and the story told in `report`.
Verdict TryCandidate(const std::filesystem::path& candidate, const TextAcceptor& accept,
                     RecoveringLoadResult& result, std::string& report, std::vector<RejectedText>& rejected) {
    if (!storage_detail::EntryExists(candidate)) return Verdict::Missing;
    StorageResult<std::string> text = ReadTextFile(candidate);
    // A read failure takes the same path as a refusal by `accept`, but leaves no text to salvage.
    StorageStatus verdict = text ? accept(*text, candidate) : text.status();
    if (verdict) return Verdict::Accepted;

    if (!report.empty()) report += "; ";
    report += verdict.error();
    // Moving the bad file away also frees its name, so the next atomic write finds no current
    // version there and does not turn the bad one into the backup.
    StorageResult<std::filesystem::path> kept = KeepAside(candidate);
    if (kept) {
        result.keptAside.push_back(*kept);
        report += "; kept it as " + kept->string();
        // Only a text whose file was moved aside is offered for salvage, since the salvage call
        // and the warning both need the kept name.
        if (text) rejected.push_back({*kept, std::move(*text)});
    } else {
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
        case LoadOutcome::Salvaged:
            return "salvaged";
    }
    return "unknown";
}

RecoveringLoadResult LoadWithRecovery(const std::filesystem::path& file, const TextAcceptor& accept,
                                      const TextAcceptor& salvage) {
    // This has to come before this load's own work, while leftovers of ended processes are the
    // only ones it may remove.
    RemoveStaleTemporaries(file);
    RecoveringLoadResult result;
    std::string report;
    std::vector<RejectedText> rejected;
    const Verdict main = TryCandidate(file, accept, result, report, rejected);
    if (main == Verdict::Accepted) {
        result.outcome = LoadOutcome::Loaded;
        return result;
    }
    // The helper returns before touching the report when the file is missing, so this assignment
    // loses nothing.
    if (main == Verdict::Missing) report = file.string() + " is missing";

    const std::filesystem::path backup = BackupPathFor(file);
    // A rejected backup adds its reason after the main file's, joined by a semicolon, and its text
    // lands second in `rejected`.
    const Verdict fallback = TryCandidate(backup, accept, result, report, rejected);
    if (fallback == Verdict::Accepted) {
        result.outcome = LoadOutcome::RecoveredFromBackup;
        log::Warning(report + "; loaded the backup " + backup.string());
        return result;
    }
    if (main == Verdict::Missing && fallback == Verdict::Missing) {
        result.outcome = LoadOutcome::NoFile;
        return result;
    }
    // An omitted `salvage` is an empty `std::function`, which tests false.
    if (salvage) {
        for (const RejectedText& version : rejected) {
            // The loop stops at the first text taken, so the main file's version wins over the
            // backup's.
            if (!salvage(version.text, version.keptAs)) continue;
            result.outcome = LoadOutcome::Salvaged;
            log::Warning(report + (fallback == Verdict::Missing ? "; no backup" : "") +
                         "; kept what could be read of " + version.keptAs.string());
            return result;
        }
    }
    result.outcome = LoadOutcome::StartedNew;
    log::Warning(report + (fallback == Verdict::Missing ? "; no backup" : "") + "; starting from new data");
    return result;
}

}  // namespace platform
