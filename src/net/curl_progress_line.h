#pragma once
// One line of curl's progress meter: "% Total % Received % Xferd Dload Upload Total Spent Left Speed".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VimoUtils::Data::Curl {

struct CurlProgress {
    std::optional<int> percent;      // set when above 0
    std::optional<std::string> eta;  // the time-left column when it reads H:MM:SS or HH:MM:SS
};

// Nothing for empty lines and lines that do not begin with a digit (the meter's headings).
CurlProgress parseCurlProgressLine(std::string_view line);

// Splits the tool's output into lines: the meter rewrites its line with carriage returns.
class CurlOutputLines {
public:
    // Complete lines found in `chunk` together with what came before it.
    std::vector<std::string> feed(std::string_view chunk);
    // The rest once the output has ended.
    std::optional<std::string> finish();

private:
    std::string pending_;
};

}  // namespace VimoUtils::Data::Curl
