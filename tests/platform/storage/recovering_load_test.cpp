/*
 * Checks LoadWithRecovery, which offers a file's text to an acceptor and turns to the .bak when
 * the file is missing or refused. A table covers all nine combinations of missing, good and bad
 * for the two files. For each one the test prepares a folder, loads, then compares the outcome,
 * the accepted text, the remaining file names and the message on stderr. Refused versions must be
 * kept under a .corrupt name with their content intact.
 */
#include "platform/storage/recovering_load.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/storage/atomic_file.h"
#include "platform/storage/storage_test_folder.h"

namespace {

using platform::LoadOutcome;
using storage_test::EntryNames;
using storage_test::ReadRaw;
using storage_test::ScopedDataFolder;
using storage_test::WriteRaw;

// Accepts texts that start with "good"; remembers what it accepted last.
struct PrefixAcceptor {
    // Stays empty while nothing has been accepted, which tells "no text was good" apart from an
    // accepted empty text.
    std::optional<std::string> accepted;
    // The returned function writes into this object through the captured pointer, so the object
    // must stay alive and in place while the function is in use.
    platform::TextAcceptor Get() {
        return [this](std::string_view text, const std::filesystem::path& source) -> platform::StorageStatus {
            if (!text.starts_with("good")) return platform::StorageError{source.string() + " is bad"};
            accepted = std::string(text);
            return {};
        };
    }
};

enum class Version { Missing, Good, Bad };

// Missing writes nothing. Bad content starts with "bad ", which the acceptor refuses and which
// later identifies the files that were kept aside.
void Place(const std::filesystem::path& path, Version version, const std::string& goodText) {
    if (version == Version::Good) WriteRaw(path, goodText);
    if (version == Version::Bad) WriteRaw(path, "bad " + path.filename().string());
}

TEST(RecoveringLoadTest, EveryCombinationOfFileAndBackup) {
    // A good main file ends the search: a bad backup beside it is neither moved nor reported. When
    // the backup is used it stays under its .bak name and the main file is not recreated, so bad
    // plus good leaves "f.bak" and "f.corrupt-1".
    const struct {
        Version file;
        Version backup;
        LoadOutcome outcome;
        std::optional<std::string> accepted;
        std::vector<std::string> entriesAfter;
        bool reportsOnStderr;
    } cases[] = {
        {Version::Missing, Version::Missing, LoadOutcome::NoFile, std::nullopt, {}, false},
        {Version::Good, Version::Missing, LoadOutcome::Loaded, "good main", {"f"}, false},
        {Version::Good, Version::Good, LoadOutcome::Loaded, "good main", {"f", "f.bak"}, false},
        {Version::Good, Version::Bad, LoadOutcome::Loaded, "good main", {"f", "f.bak"}, false},
        {Version::Bad,
         Version::Good,
         LoadOutcome::RecoveredFromBackup,
         "good bak",
         {"f.bak", "f.corrupt-1"},
         true},
        {Version::Missing, Version::Good, LoadOutcome::RecoveredFromBackup, "good bak", {"f.bak"}, true},
        {Version::Bad, Version::Missing, LoadOutcome::StartedNew, std::nullopt, {"f.corrupt-1"}, true},
        {Version::Bad,
         Version::Bad,
         LoadOutcome::StartedNew,
         std::nullopt,
         {"f.bak.corrupt-1", "f.corrupt-1"},
         true},
        {Version::Missing, Version::Bad, LoadOutcome::StartedNew, std::nullopt, {"f.bak.corrupt-1"}, true},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so the numbering of kept files starts at 1 again.
        ScopedDataFolder folder;
        const auto file = folder / "f";
        Place(file, c.file, "good main");
        Place(platform::BackupPathFor(file), c.backup, "good bak");

        PrefixAcceptor acceptor;
        // Capturing surrounds the load alone, so the text compared below comes from that call.
        testing::internal::CaptureStderr();
        const platform::RecoveringLoadResult result = platform::LoadWithRecovery(file, acceptor.Get());
        const std::string stderrText = testing::internal::GetCapturedStderr();

        const std::string label =
            "file " + std::to_string(int(c.file)) + ", bak " + std::to_string(int(c.backup));
        EXPECT_EQ(result.outcome, c.outcome) << label;
        EXPECT_EQ(acceptor.accepted, c.accepted) << label;
        EXPECT_EQ(EntryNames(folder.path()), c.entriesAfter) << label;
        // The expected number of kept files is read from the expected names: "f.bak.corrupt-1" and
        // "f.corrupt-1" give 2, "f.bak" alone gives 0.
        const auto keptCount =
            std::count_if(c.entriesAfter.begin(), c.entriesAfter.end(),
                          [](const std::string& name) { return name.find(".corrupt-") != name.npos; });
        EXPECT_EQ(result.keptAside.size(), size_t(keptCount)) << label;
        for (const auto& kept : result.keptAside) {
            EXPECT_THAT(ReadRaw(kept), testing::StartsWith("bad "))
                << label << ": bad versions keep their content";
        }
        if (c.reportsOnStderr) {
            // One line in total even when both files were bad, and that line must name every kept
            // file.
            EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 1)
                << label << ": " << stderrText;
            for (const auto& kept : result.keptAside) {
                EXPECT_THAT(stderrText, testing::HasSubstr(kept.string())) << label;
            }
        } else {
            EXPECT_EQ(stderrText, "") << label;
        }
    }
}

TEST(RecoveringLoadTest, TheAcceptorSeesTheTextWithoutByteOrderMark) {
    ScopedDataFolder folder;
    // The text begins with the UTF-8 byte order mark. Had it been passed on, the text would not
    // start with "good" and the acceptor would refuse it.
    WriteRaw(folder / "f", "\xEF\xBB\xBFgood text");
    PrefixAcceptor acceptor;
    EXPECT_EQ(platform::LoadWithRecovery(folder / "f", acceptor.Get()).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(acceptor.accepted, "good text");
}

}  // namespace
