#include "Classes/update/ResourceData.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// A group is finished once every package of it has mounted, as the refresh after a mount pass finds; a later
// pass that meets a package again changes only its flag; a group costs all its archives, mounted or not.
TEST(ResourceData, AGroupIsFinishedWhenAllItsPackagesMountedAndCostsAllItsArchives) {
    ResourceData& registry = *ResourceData::getInstnce();
    const auto mounted = [&](const char* group, const char* archive, int64_t bytes, bool loaded) {
        registry.addResourceData({.zipSize = bytes, .zipPath = archive, .group = group}, loaded);
    };
    mounted("t1", "t1/a.mpq.zip", 10, false);
    mounted("t1", "t1/b.mpq.zip", 20, true);
    EXPECT_TRUE(registry.isFinishDownLoad("t1")) << "the last mount's outcome until the refresh";
    registry.refreshData();
    EXPECT_FALSE(registry.isFinishDownLoad("t1"));
    registry.finishDownLoad("t1");
    EXPECT_TRUE(registry.isFinishDownLoad("t1"));
    registry.refreshData();
    EXPECT_FALSE(registry.isFinishDownLoad("t1"));

    mounted("t1", "t1/a.mpq.zip", 99, true);
    registry.refreshData();
    EXPECT_TRUE(registry.isFinishDownLoad("t1"));
    ASSERT_EQ(registry.getDownLoadRes("t1").size(), 2u);
    EXPECT_EQ(registry.getResourceData("t1")->getDLData("t1/a.mpq.zip")->zipSize, 10);

    mounted("t2", "t2/a.mpq.zip", 5, true);
    EXPECT_EQ(registry.needDownloadFileSize({"t1", "t2", "unknown"}), 35);
    EXPECT_EQ(registry.needDownloadFileSize({"unknown"}), 0);

    // A group that is not held is never finished, and finishing it makes nothing.
    registry.finishDownLoad("unknown");
    EXPECT_FALSE(registry.isFinishDownLoad("unknown"));
    EXPECT_EQ(registry.getResourceData("unknown"), nullptr);
    EXPECT_TRUE(registry.getDownLoadRes("unknown").empty());
}

} // namespace
} // namespace quivane
