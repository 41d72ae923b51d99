/*
 * Checks that the image server reads each icon file once when requests for it overlap. An inotify
 * watch on the standard icon folder counts every open of each file; two threads asking for one
 * icon, or the background worker racing on-demand lookups, must leave a count of exactly one per
 * file.
 */
#include "CatalogueFixture.h"

#include <map>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace {

// Counts how often each file of a folder is opened, from the kernel's file events.
class OpenCounter {
public:
    // Non-blocking, so opens() stops once the queued events are read instead of waiting for more.
    explicit OpenCounter(const std::filesystem::path& dir) : m_fd(inotify_init1(IN_NONBLOCK))
    {
        EXPECT_GE(m_fd, 0);
        EXPECT_GE(inotify_add_watch(m_fd, dir.c_str(), IN_OPEN), 0);
    }
    ~OpenCounter() { close(m_fd); }

    std::map<std::string, int> opens()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t length;
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0)
            for (char* p = buffer; p < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // An event with no name concerns the watched folder itself and is not counted.
                if (event->len)
                    ++m_opens[event->name];
                // Each record is the fixed header followed by len bytes of name.
                p += sizeof(inotify_event) + event->len;
            }
        return m_opens;
    }

private:
    int m_fd;
    std::map<std::string, int> m_opens;
};

TEST_F(CatalogueTest, TwoThreadsAskingForOneIconLoadItOnce)
{
    ASSERT_TRUE(server.init(baseDir()));
    // Started after init, so only the opens made by the requests below are counted.
    OpenCounter counter(standardDir());
    const CString name = IconNames::standardName("WebSite.ico");
    std::atomic<int> ready{0};
    auto ask = [&] {
        ++ready;
        // Spins until both threads have arrived, so their requests overlap as closely as possible.
        while (ready < 2) {
        }
        EXPECT_EQ(server.imageIndex(name, true), 31);
    };
    std::thread first(ask), second(ask);
    first.join();
    second.join();
    EXPECT_EQ(counter.opens(), (std::map<std::string, int>{{"WebSite.ico", 1}}));
    EXPECT_TRUE(server.bigImages().isLoaded(31));
    EXPECT_TRUE(server.bigImages().isLoaded(58));
}

TEST_F(CatalogueTest, WorkerAndOnDemandRequestsReadEachFileOnce)
{
    ASSERT_TRUE(server.init(baseDir()));
    OpenCounter counter(standardDir());
    server.startBackgroundLoading();
    for (int t = 26; t >= 0; --t)
        server.imageIndex(IconNames::standardName(IconNames::kCardTypeFiles[t]), false);
    server.waitUntilAllLoaded();
    std::map<std::string, int> expected;
    for (const char* file : IconNames::kCardTypeFiles)
        expected[file] = 1;
    EXPECT_EQ(counter.opens(), expected);
    for (int i = 0; i < server.bigImages().imageCount(); ++i)
        EXPECT_TRUE(server.bigImages().isLoaded(i) && server.smallImages().isLoaded(i)) << i;
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
