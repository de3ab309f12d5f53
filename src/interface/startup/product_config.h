#pragma once
// The product's configuration record as a component: set in the start-up scene and read by everybody
// afterwards; awake() hands its chapters to the playlist and its mixer to the start-up services.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "src/interface/product_record/product_record.h"

namespace VimoUtils::Interface {

class ProductConfig : public engine::Component, public ProductRecord {
public:
    static ProductConfig* getInstance() { return instance; }

    bool isDebugConfig() const { return _isDebugConfig; }
    std::optional<std::string> GetUpdatePackageSuffix() const { return GetUpdatePackageSuffix(UPDATER_PACKAGE_SUFFIX); }
    // Nothing for an empty, blank or "undefined" suffix; otherwise the trimmed text.
    static std::optional<std::string> GetUpdatePackageSuffix(std::optional<std::string_view> suffix);
    // Handler of the sound manager's creation: the layers get the settings' volumes.
    void SoundManagerCreated();

protected:
    void awake() override;
    void onDestroy() override;

private:
    std::vector<std::string> undefinedNames() const;

    static inline ProductConfig* instance = nullptr;
};

}  // namespace VimoUtils::Interface
