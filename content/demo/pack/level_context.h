#pragma once
// What a level's content is checked against beyond its own file: the pack folder's pictures and
// clips and the picture catalogue's words.
#include <filesystem>
#include <string>

#include "content/demo/pack/pack_fault.h"

namespace demo::pictures {
class PictureCatalogue;
struct CatalogueEntry;
}  // namespace demo::pictures

namespace demo::pack {

class LevelContext {
public:
    // Without `checkFiles` only the catalogue is asked: a build without its media still plays.
    LevelContext(std::filesystem::path pack, const pictures::PictureCatalogue& catalogue, std::string file,
                 PackFaults& faults, bool checkFiles)
        : pack_(std::move(pack)),
          catalogue_(catalogue),
          file_(std::move(file)),
          faults_(faults),
          checkFiles_(checkFiles) {}

    void fault(const std::string& pointer, const std::string& reason) const;
    // A catalogue picture with its picture file and its spoken word; null (and a fault) when any is missing.
    const pictures::CatalogueEntry* picture(const std::string& pointer, const std::string& name) const;
    // A picture that is only seen (a catalogue picture or icon) with its picture file; false (and a
    // fault) when either is missing.
    bool seenPicture(const std::string& pointer, const std::string& name) const;
    // A voice clip of the pack ("atinge_bagheta"); false (and a fault) when its file is missing.
    bool clip(const std::string& pointer, const std::string& name) const;
    const std::string& file() const { return file_; }

private:
    bool packFile(const std::filesystem::path& relative) const;
    bool pictureFile(const std::string& pointer, const std::string& name) const;

    std::filesystem::path pack_;
    const pictures::PictureCatalogue& catalogue_;
    std::string file_;
    PackFaults& faults_;
    bool checkFiles_;
};

}  // namespace demo::pack
