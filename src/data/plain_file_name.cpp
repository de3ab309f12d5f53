#include "src/data/plain_file_name.h"

#include <string>

#include "src/common/exceptions.h"

namespace VimoUtils::Data {

void requirePlainFileName(std::string_view name, const char* parameter) {
    if (name.empty() || name.size() > kMaxPlainFileName ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        throw ArgumentException("The name '" + std::string(name) + "' is not a plain file name.", parameter);
}

}  // namespace VimoUtils::Data

namespace VimoUtils::Data {

void requireRelativePath(std::string_view path, const char* parameter) {
    // "/" is refused only in front: "a/b" passes, "/a" and "a/../b" do not.
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos ||
        path.find("..") != std::string_view::npos)
        throw ArgumentException("The path '" + std::string(path) + "' is not a relative path.", parameter);
}

}  // namespace VimoUtils::Data
