// The texts the logs are made of: tagged messages, exception texts, file names, time stamps, entries.
#include <gtest/gtest.h>

#include <stdexcept>

#include "logging_test_support.h"
#include "src/common/logging/file/local_clock.h"
#include "src/common/logging/file/log_entry.h"
#include "src/common/logging/file/log_file_name.h"
#include "src/common/logging/logged_exception.h"
#include "src/common/logging/message_text.h"
#include "src/common/logging/tagged_text.h"

namespace {

using namespace VimoUtils::Common::Logging;
using namespace VimoUtils::Common::Logging::File;

// One row of the table: tags and message are composed under tagCase, and expected also labels the
// row when it fails.
struct TaggedCase {
    Tags tags;
    MessageText message;
    TagCase tagCase;
    std::string expected;
};

// MessageText turns the value into a string first, so an untyped nullptr and a null const char*
// both read "null" and 42 reads "42". With no tags the message stands alone, without a leading
// blank.
TEST(TaggedText, BracketsEachTagThenOneBlank) {
    const std::vector<TaggedCase> cases = {
        {{}, "m", TagCase::AsGiven, "m"},
        {{"A", "B"}, "m", TagCase::AsGiven, "[A][B] m"},
        {{"A", "B"}, nullptr, TagCase::AsGiven, "[A][B] null"},
        {{"SAVE_FILE"}, static_cast<const char*>(nullptr), TagCase::AsGiven, "[SAVE_FILE] null"},
        {{"net"}, 42, TagCase::AsGiven, "[net] 42"},
        {{"net"}, "x", TagCase::Upper, "[NET] x"},
        // Invariant: no locale turns i into a dotted capital, and non-ASCII letters are upper-cased too.
        {{"wifi", "caiete-\xc3\xa9l\xc3\xa8ve"}, "x", TagCase::Upper, "[WIFI][CAIETE-\xc3\x89L\xc3\x88VE] x"},
        {{"bad\xff"}, "x", TagCase::Upper, "[BAD\xff] x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComposeTaggedText(c.tags, c.message.str(), c.tagCase), c.expected) << c.expected;
    }
}

// A null pointer and an empty exception_ptr both count as no exception.
TEST(LoggedException, NamesTheTypeTheMessageAndNestedCauses) {
    EXPECT_TRUE(LoggedException(nullptr).IsNull());
    EXPECT_TRUE(LoggedException(std::exception_ptr{}).IsNull());
    EXPECT_EQ(LoggedException(std::out_of_range("index 3")).Text(), "std::out_of_range: index 3");
    // std::throw_with_nested takes the exception being handled as the cause, so it has to run
    // inside the inner catch block. The outer handler then holds the logic_error with the
    // runtime_error nested in it.
    try {
        try {
            throw std::runtime_error("disk");
        } catch (...) {
            std::throw_with_nested(std::logic_error("save failed"));
        }
    } catch (...) {
        const LoggedException logged(std::current_exception());
        // Only part of the text is compared, because the library throws an unnamed type of its own
        // derived from logic_error, so the type name in front is not fixed.
        EXPECT_NE(logged.Text().find("save failed ---> std::runtime_error: disk"), std::string::npos) << logged.Text();
    }
}

// The start time carries the full date, day first, while an entry carries the time of day alone.
TEST(LocalClock, FormatsStartAndEntryTimes) {
    EXPECT_EQ(FormatStartTime(logging_test::FixedTime()), "18-12-2026-07-05-09");
    EXPECT_EQ(FormatEntryTime(logging_test::FixedTime()), "07-05-09");
}

// Number 0 adds no suffix, and 10 adds "_10" after the stamp.
TEST(LogFileName, NamesAndRecognisesOnlyItsOwnFiles) {
    EXPECT_EQ(LogFileName("GENERAL", "18-12-2026-07-05-09", 0), "GENERAL_18-12-2026-07-05-09.log");
    EXPECT_EQ(LogFileName("GENERAL", "18-12-2026-07-05-09", 10), "GENERAL_18-12-2026-07-05-09_10.log");

    for (const char* own : {"GENERAL_18-12-2026-07-05-09.log", "GENERAL_01-01-2025-00-00-00_3.log"}) {
        EXPECT_TRUE(IsOwnLogFileName(own, "GENERAL")) << own;
    }
    // Near misses: a longer or prefixed base name, text after the extension, an underscore without
    // digits, a suffix that is no number, and names with no time stamp.
    for (const char* other : {"GENERAL_EXTRA_18-12-2026-07-05-09.log", "MYGENERAL_18-12-2026-07-05-09.log",
                              "GENERAL_18-12-2026-07-05-09.log.bak", "GENERAL_18-12-2026-07-05-09_.log",
                              "GENERAL_18-12-2026-07-05-09_x.log", "GENERAL_notes.log", "GENERAL.log"}) {
        EXPECT_FALSE(IsOwnLogFileName(other, "GENERAL")) << other;
    }
}

// The composer brackets the time and joins the text to it without a blank.
TEST(LogEntry, TimeTextStackAndAClosingEmptyLine) {
    EXPECT_EQ(ComposeLogEntry("07-05-12", "[ERROR][NET] connection refused", "at a()\nat b()"),
              "[07-05-12][ERROR][NET] connection refused\nat a()\nat b()\n\n");
}

}  // namespace
