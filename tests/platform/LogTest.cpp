// Each world has a log of its own: two worlds side by side keep their lines and their counts of
// content faults apart, the store a world is given writes into that world's log, and a runner's
// sink sees every line as it is written.
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "platform/World.h"

namespace {

// A store that holds nothing and remembers the log it was told to report to.
class ListeningStore : public fc::KeyValueStore {
public:
    [[nodiscard]] bool isAvailable() const override { return true; }
    [[nodiscard]] Read read(std::string_view) const override { return {}; }
    bool setString(std::string_view, std::string_view) override { return true; }
    bool deleteKey(std::string_view) override { return true; }
    void reportTo(std::shared_ptr<fc::Log> log) override { log_ = std::move(log); }
    [[nodiscard]] fc::Log* log() const { return log_.get(); }

private:
    std::shared_ptr<fc::Log> log_;
};

}   // namespace

TEST(Log, TwoWorldsKeepTheirLinesAndFaultsApart) {
    fc::World first;
    fc::World second;
    EXPECT_EQ(first.instantiate("no.such.template"), nullptr);
    second.log().write("only in the second");
    EXPECT_EQ(first.log().contentFaultCount(), 1);
    EXPECT_EQ(second.log().contentFaultCount(), 0);
    EXPECT_EQ(
        first.log().lines(),
        (std::vector<std::string>{"content fault: no template named \"no.such.template\"; nothing was instantiated"}));
    EXPECT_EQ(second.log().lines(), (std::vector<std::string>{"only in the second"}));
}

TEST(Log, TheWorldsStoreAndRunnerWriteIntoTheLogItWasGiven) {
    std::vector<std::string> seen;
    fc::Services services;
    auto store = std::make_shared<ListeningStore>();
    services.store = store;
    services.log = std::make_shared<fc::Log>([&](std::string_view line) { seen.emplace_back(line); });
    fc::World world(fc::WorldSettings{}, services);
    EXPECT_EQ(store->log(), &world.log());
    world.log().write("a line");
    world.log().contentFault("a fault");
    EXPECT_EQ(seen, (std::vector<std::string>{"a line", "content fault: a fault"}));
    EXPECT_TRUE(world.log().lines().empty()) << "a log with a sink keeps nothing";
    EXPECT_EQ(world.log().contentFaultCount(), 1);
}
