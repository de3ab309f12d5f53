/*
 * Feeds JSON texts to both download list components through their common interface and compares
 * the file names and sizes they report. Entries are read as file0, file1 and so on up to the first
 * missing number. Valid texts must replace the list, while malformed ones must throw and leave the
 * earlier result in place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "src/common/exceptions.h"
#include "src/video/download/generic_download_list.h"
#include "src/video/download/zorit4_video_list.h"
#include "tests/support/stepped_world_fixture.h"

namespace {

using VimoUtils::FormatException;
using VimoUtils::Interface::Android::GenericDownloadList;
using VimoUtils::Interface::Android::IDownloadList;
using VimoUtils::Interface::Video::Zorit4VideoList;

// Names and sizes run in parallel: the entry at one position in both vectors describes one file.
struct ListCase {
    const char* json;
    std::vector<std::string> names;
    std::vector<std::int64_t> sizes;
};

// The first case also serves as the known list in the failure test, so it has to stay valid and
// non-empty.
const ListCase kLists[] = {
    {R"({"file0":{"name":"a.mp4","size":10},"file1":{"name":"b.mp4","size":"20"}})", {"a.mp4", "b.mp4"}, {10, 20}},
    // Sizes beyond 32 bits, as a number and as digits.
    {R"({"file0":{"name":"big","size":5000000000},"file1":{"name":"bigger","size":"9223372036854775807"}})",
     {"big", "bigger"},
     {5000000000, INT64_MAX}},
    // A gap ends the list: entry 2 is never reached.
    {R"({"file0":{"name":"a","size":1},"file2":{"name":"c","size":3}})", {"a"}, {1}},
    {R"({"file1":{"name":"b","size":2}})", {}, {}},
    {R"({})", {}, {}},
    // Other members and the order of members do not matter.
    {R"({"version":3,"file1":{"name":"b","size":2},"file0":{"name":"a","size":1}})", {"a", "b"}, {1, 2}},
};

// A size must be a whole number that fits a signed 64-bit integer, or a string made up of digits
// alone. 9223372036854775808 is one more than the largest such value, and 18446744073709551615 is
// the unsigned maximum. The last entries break the structure instead: a missing member, an entry
// that is no object, a root that is no object, and no JSON at all.
const char* const kBadLists[] = {
    R"({"file0":{"name":"a","size":"12a"}})",
    R"({"file0":{"name":"a","size":""}})",
    R"({"file0":{"name":"a","size":" 12"}})",
    R"({"file0":{"name":"a","size":1.5}})",
    R"({"file0":{"name":"a","size":true}})",
    R"({"file0":{"name":"a","size":"9223372036854775808"}})",
    R"({"file0":{"name":"a","size":18446744073709551615}})",
    R"({"file0":{"name":"a"}})",
    R"({"file0":{"size":1}})",
    R"({"file0":"a"})",
    R"(["file0"])",
    "not json",
};

class DownloadListTest : public testsupport::SteppedWorldFixture {
protected:
    // The two list components read the same text the same way.
    std::vector<IDownloadList*> lists() {
        auto& go = world.createObject("lists");
        return {&go.addComponent<GenericDownloadList>(), &go.addComponent<Zorit4VideoList>()};
    }
};

TEST_F(DownloadListTest, ReadsConsecutiveEntriesWithSizesAsNumbersOrDigits) {
    for (IDownloadList* list : lists())
        for (const auto& c : kLists) {
            SCOPED_TRACE(list->typeName());
            SCOPED_TRACE(c.json);
            // The same component parses every case in turn, so the empty results also prove that a
            // successful parse drops the entries of the one before.
            list->parse(c.json);
            EXPECT_EQ(list->getFileNames(), c.names);
            EXPECT_EQ(list->getFileSizez(), c.sizes);
        }
}

TEST_F(DownloadListTest, TextThatIsNotAListFailsAndKeepsThePreviousList) {
    for (IDownloadList* list : lists()) {
        SCOPED_TRACE(list->typeName());
        list->parse(kLists[0].json);
        for (const char* json : kBadLists) {
            SCOPED_TRACE(json);
            EXPECT_THROW(list->parse(json), FormatException);
            // Checked after each bad text, so a parser that filled its list before finding the
            // error would be caught at that text.
            EXPECT_EQ(list->getFileNames(), kLists[0].names);
            EXPECT_EQ(list->getFileSizez(), kLists[0].sizes);
        }
    }
}

}  // namespace
