#pragma once
// The one place where every outgoing web request gets its server-certificate policy. Verification of
// the chain and the host name is always on; the policy only chooses the trusted authorities.
#include <mutex>

#include "engine/platform/http_request.h"

namespace VimoUtils::Data::CertHandler {

class CertHandlerManager {
public:
    static constexpr bool UseSsl = true;

    // Created on first use, lives for the run.
    static CertHandlerManager& Instance();
    // Call right after creating a request. Safe from any thread.
    static void ApplyCertHandler(engine::platform::HttpRequest& request);

    // Default: the system's trust store.
    engine::platform::CertificatePolicy GetCertificateHandler() const;
    // Trusts other authorities instead (a private deployment, or a test authority).
    void SetCertificatePolicy(engine::platform::CertificatePolicy policy);

private:
    CertHandlerManager() = default;

    mutable std::mutex mutex_;
    engine::platform::CertificatePolicy policy_;
};

}  // namespace VimoUtils::Data::CertHandler
