/*
 * Keeps one certificate policy for the whole process and copies it into each request passed to
 * ApplyCertHandler.
 */
#include "src/net/cert_handler_manager.h"

#include <utility>

namespace VimoUtils::Data::CertHandler {

CertHandlerManager& CertHandlerManager::Instance() {
    static CertHandlerManager instance;
    return instance;
}

void CertHandlerManager::ApplyCertHandler(engine::platform::HttpRequest& request) {
    request.certificates = Instance().GetCertificateHandler();
}

engine::platform::CertificatePolicy CertHandlerManager::GetCertificateHandler() const {
    // The copy is made under the lock; a later SetCertificatePolicy does not change requests that
    // already have theirs.
    std::lock_guard lock(mutex_);
    return policy_;
}

void CertHandlerManager::SetCertificatePolicy(engine::platform::CertificatePolicy policy) {
    std::lock_guard lock(mutex_);
    policy_ = std::move(policy);
}

}  // namespace VimoUtils::Data::CertHandler
