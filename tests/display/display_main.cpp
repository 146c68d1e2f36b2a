// Display tests run against their own Xvfb, started only when tests run
// (listing them needs no X server).
#include "xvfb.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class XvfbEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        if (!server_.start()) {
            std::fprintf(stderr, "Xvfb could not be started\n");
            std::exit(1);
        }
    }
    void TearDown() override { server_.stop(); }

private:
    korvane::test::XvfbServer server_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new XvfbEnvironment);
    return RUN_ALL_TESTS();
}
