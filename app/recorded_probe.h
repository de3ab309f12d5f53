#pragma once
// A connectivity probe that gives a recorded answer in the frame before the recorded verdict, so
// that the check decides in the same frame it did when it was recorded.
#include <functional>

#include "src/net/i_connectivity_test.h"

namespace app {

class RecordedProbe final : public VimoUtils::Data::Connectivity::IConnectivityTest {
public:
    RecordedProbe(VimoUtils::Data::Connectivity::ConnectivityStatus result, bool authoritative, long long verdictFrame,
                  std::function<long long()> frame);

    bool IsAuthorititive() const override { return authoritative_; }
    TestDelegate& TestComplete() override { return complete_; }
    VimoUtils::Data::Connectivity::ConnectivityStatus Result() const override {
        return answered_ ? result_ : VimoUtils::Data::Connectivity::ConnectivityStatus::NOT_CHECKED;
    }
    engine::Routine DoTest() override;

private:
    VimoUtils::Data::Connectivity::ConnectivityStatus result_;
    bool authoritative_;
    long long verdictFrame_;
    std::function<long long()> frame_;
    bool answered_ = false;
    TestDelegate complete_;
};

}  // namespace app
