#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

/// Fails any test in which the engine logged a fault, unless the test took it with `TakeFaults`.
class FaultWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const auto faults = jovra::TakeFaults();
        if (!faults.empty()) ADD_FAILURE() << faults.size() << " faults were logged, first: " << faults.front();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultWatch);
    return RUN_ALL_TESTS();
}
