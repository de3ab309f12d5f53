#pragma once
// Marks code that must log through VIMOLogger rather than the engine console; it carries no behaviour.
namespace VimoUtils::Common::Logging {

struct MustUseVIMOLoggerAttribute {};

}  // namespace VimoUtils::Common::Logging
