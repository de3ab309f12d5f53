/*
 * Opens the general file from the constructor body, when this class's virtual overrides already
 * apply.
 */
#include "src/common/logging/file/default_file_writer.h"

namespace VimoUtils::Common::Logging::File {

DefaultFileWriter::DefaultFileWriter(LogFileEnvironment environment)
    : LogFileWriter(BASE_FILE_NAME, std::move(environment)) {
    CreateFile();
}

}  // namespace VimoUtils::Common::Logging::File
