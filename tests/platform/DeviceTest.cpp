/*
 * Checks the platform services against real files and a real local server: the data folder, the
 * preferences and analytics log stored in it, and the HTTP client. The failures are provoked for
 * real, by a full disk, a second owner of the folder or a server that hangs, and the tests then
 * look at what was kept or reported.
 */
#include <gmock/gmock.h>

#include <future>

#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

using namespace platform;
using testing::HasSubstr;

namespace {

TEST(DataFolder, IsHeldByOneGameAndKeepsNamesInside) {
    const TemporaryFolder folder;
    DataFolder data(folder.Path() + "/data");
    EXPECT_THAT([&] { DataFolder second(data.Folder()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    for (const char* name : {"../outside", "a/b", "..", ""}) EXPECT_FALSE(data.Write(name, "x")) << name;

    // A leading slash is accepted, unlike one inside the name. Renaming onto a name that exists is
    // refused and leaves that file's content alone.
    ASSERT_TRUE(data.Write("/a", "first") && data.Write("b", "second"));
    EXPECT_FALSE(data.Rename("a", "b"));
    EXPECT_EQ(data.Read("b"), "second");
}

TEST(DataFolder, AFullDiskLeavesTheLastGoodFilesAndPreferencesCatchUp) {
    test::TestWorld test;
    DataFolder& storage = test.device.storage;
    storage.Write("save", "the last good one");
    {
        // The disk is full until the end of this block, so the value set below can reach the file
        // only afterwards.
        const test::FullDisk full;
        EXPECT_FALSE(storage.Write("save", std::string(1000, 'x')));
        test.device.preferences.SetString("name", "kept in memory meanwhile");
    }
    EXPECT_EQ(storage.Read("save"), "the last good one");
    test.Step(4);
    // A second PreferencesFile on the same storage shows what was saved, not what the first one
    // holds in memory.
    EXPECT_EQ(PreferencesFile(storage, test.senses.clock).GetString("name"), "kept in memory meanwhile");
}

TEST(AnalyticsLog, RotatesAndNeverWritesKeys) {
    test::TestWorld test;
    AnalyticsLog& log = test.device.analytics;
    // This event is large enough to make the log rotate, so the small one below starts a new file.
    log.LogEvent("big", {{"text", std::string(5'000'000, 'x')}});
    log.Flush();
    log.InitCampaign("secret", "secret");
    log.StartCampaign();
    log.SendCampaignEvent("small", {{"z", 1.5}, {"a", std::int64_t{2}}});
    test.Step(1);
    // Comparing the whole file means that a line with the campaign keys would fail the test. It
    // also fixes the order of the parameters as given, z before a.
    EXPECT_EQ(test.device.storage.Read("analytics.jsonl"),
              R"({"service":"campaign","name":"small","params":{"z":1.5,"a":2}})"
              "\n");
    EXPECT_TRUE(test.device.storage.Exists("analytics.jsonl.1"));
}

TEST(CurlHttp, GivesUpOnServersThatHangOverflowOrLeadToFiles) {
    // Declared before the server because a handler refers to it and must not outlive it. Its
    // future can be taken once, so one request to /hang is all it serves.
    std::promise<void> release;
    const test::LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/fine", [](const auto&, auto& answer) { answer.set_content("hello", "text/plain"); });
        routes.Get("/hang", [&](const auto&, auto&) { release.get_future().wait(); });
        routes.Get("/file", [](const auto&, auto& answer) { answer.set_redirect("file:///etc/hostname"); });
        // The stream stops at ten times the limit, so that even a client that ignored the limit
        // would come to an end.
        routes.Get("/endless", [](const auto&, httplib::Response& answer) {
            answer.set_chunked_content_provider("text/plain", [](size_t sent, httplib::DataSink& sink) {
                const std::string chunk(65536, 'x');
                return sent < 10 * CurlHttp::LargestAnswer && sink.write(chunk.data(), chunk.size());
            });
        });
    });
    CurlHttp http;
    CurlHttp impatient(0.3);
    const auto fine = http.Get(server.Url("/fine"));
    const auto endless = http.Get(server.Url("/endless"));
    const auto failures = {impatient.Get(server.Url("/hang")), http.Get(server.Url("/missing")),
                           http.GetTrusted(server.Url("/file")), http.Get("file:///etc/hostname")};
    // This wait must come before the release, or the hanging request could be answered instead of
    // timing out. The release then lets the handler return.
    impatient.WaitForAll();
    release.set_value();
    http.WaitForAll();

    // Joining the error to the body makes any error text fail the comparison and appear in its
    // message.
    EXPECT_EQ(fine->error + fine->body, "hello");
    EXPECT_THAT(endless->error, HasSubstr("too large"));
    for (const auto& request : failures) EXPECT_TRUE(request->done && !request->error.empty());
}

}  // namespace
