// The recording file: what is written reads back to the same bits (seeds, touch ids, time
// steps, positions, file bytes), and the checks on reading hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "replay/recording.h"
#include "support/temp_folder.h"

namespace {

using bouncefold_app::replay::LoadRecording;
using bouncefold_app::replay::RecordedEvent;
using bouncefold_app::replay::RecordHeader;
using bouncefold_app::replay::RecordingWriter;
using bouncefold_app::replay::StartFileNames;

// Builds a header and events in memory, writes them with RecordingWriter, loads the file with
// LoadRecording and compares the two field by field. Step and Touch make the two kinds of event
// and leave the fields of the other kind at their defaults. The writer is opened, given the
// header, then the events in frame order, and closed with the number of frames. Many values sit at
// the edge of their type, where a lossy text form would show.
RecordedEvent Step(int64_t frame, double seconds) {
    RecordedEvent event;
    event.kind = RecordedEvent::Kind::Step;
    event.frame = frame;
    event.seconds = seconds;
    return event;
}

// Leaves seconds at its default, which the comparison at the end checks as well, so loading must
// not give a touch a time step of its own.
RecordedEvent Touch(int64_t frame, platform::TouchSampleKind kind, platform::TouchId id, glm::vec2 position) {
    RecordedEvent event;
    event.kind = RecordedEvent::Kind::Touch;
    event.frame = frame;
    event.touch = {kind, id, position};
    return event;
}

TEST(RecordingFormat, WhatIsWrittenReadsBackBitForBit) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "run.jsonl";
    RecordHeader header;
    header.gameVersion = "1.2.3";
    // Above 2^53 a double cannot hold every whole number, so a seed that passed through one would
    // come back changed.
    header.seed = std::numeric_limits<uint64_t>::max();
    header.flags.windowed = true;
    header.flags.ads = "player";
    header.flags.levels = 4;
    // The quotes and the line break have to be escaped for the text to fit in a file read line by
    // line.
    header.remoteConfig = "{\"v0_enable_fog\": \"false\"}\n";
    header.remoteConfigSource = "remote.json";
    header.window = glm::ivec2(720, 1280);
    header.screen = {720.0f, 1280.0f};
    std::string everyByte;
    for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);
    // Lengths 0, 1, 2 and 3 bytes past a multiple of three, a missing file, every byte value.
    const std::vector<std::optional<std::string>> contents = {std::string(), std::string("\xEF"), std::nullopt,
                                                              std::string("\xEF\xBB\xBF{}"), everyByte, std::string("ab")};
    // contents is indexed by file name, so it must have at least as many entries as
    // StartFileNames().
    for (size_t i = 0; i < StartFileNames().size(); ++i) header.files.push_back({StartFileNames()[i], contents[i]});
    const std::vector<RecordedEvent> events = {
        Step(0, 1.0 / 60.0),
        Touch(0, platform::TouchSampleKind::Down, std::numeric_limits<int64_t>::min(), {0.1f, 959.99994f}),
        Step(1, 0.003049593123456789),
        Touch(1, platform::TouchSampleKind::Move, -7, {1e-7f, 3.4e38f}),
        Touch(1, platform::TouchSampleKind::CancelAll, 0, {0.0f, 0.0f}),
        Step(2, 0.0),
    };
    {
        RecordingWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Open(file, error)) << error;
        writer.WriteHeader(header);
        for (const RecordedEvent& event : events) writer.Write(event);
        // The events use frames 0, 1 and 2, so the run has 3 frames, the number expected back
        // after loading.
        ASSERT_TRUE(writer.Close(3, error)) << error;
    }
    const auto load = LoadRecording(file, "1.2.3");
    // Stops here on a failed load, since the next line dereferences the result.
    ASSERT_TRUE(load.recording) << load.error;
    const auto& read = *load.recording;
    EXPECT_EQ(read.frames, 3);
    EXPECT_EQ(read.header.seed, header.seed);
    EXPECT_EQ(read.header.flags.ads, "player");
    EXPECT_EQ(read.header.flags.levels, 4);
    EXPECT_TRUE(read.header.flags.windowed);
    EXPECT_EQ(read.header.remoteConfig, header.remoteConfig);
    EXPECT_EQ(read.header.window, header.window);
    ASSERT_EQ(read.header.files.size(), header.files.size());
    for (size_t i = 0; i < header.files.size(); ++i) {
        EXPECT_EQ(read.header.files[i].name, header.files[i].name);
        // An optional without a value differs from an empty string, so a missing file and an empty
        // one must stay distinct.
        EXPECT_EQ(read.header.files[i].bytes, header.files[i].bytes) << header.files[i].name;
    }
    ASSERT_EQ(read.events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(read.events[i].kind, events[i].kind) << i;
        EXPECT_EQ(read.events[i].frame, events[i].frame) << i;
        // EXPECT_EQ compares doubles exactly, with no tolerance, so even a rounding in the last
        // digit fails.
        EXPECT_EQ(read.events[i].seconds, events[i].seconds) << i;
        EXPECT_EQ(read.events[i].touch.kind, events[i].touch.kind) << i;
        EXPECT_EQ(read.events[i].touch.id, events[i].touch.id) << i;
        EXPECT_EQ(read.events[i].touch.position, events[i].touch.position) << i;
    }
    // Another version of the game refuses it.
    const auto other = LoadRecording(file, "1.2.4");
    // Only the last part of the version differs, and that is already enough for a refusal.
    EXPECT_FALSE(other.recording);
    EXPECT_NE(other.error.find("recorded by Bouncefold 1.2.3; this is Bouncefold 1.2.4"), std::string::npos)
        << other.error;
}

}  // namespace
