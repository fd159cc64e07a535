// The SWORD manager the importer reads modules through: plain-text
// rendering, and a commentary whose configuration names the wrong index
// format read by the one its files are in.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace sword {
class SWMgr;
}  // namespace sword

namespace lct::importer {

std::unique_ptr<sword::SWMgr> MakeSwordManager();

// The compressed-commentary driver whose index entries the file sizes fit:
// "zCom" (10 bytes an entry) or "zCom4" (12); none when both or neither do.
std::optional<std::string_view> CommentaryDriverForIndex(std::uintmax_t otSize,
                                                         std::uintmax_t ntSize);

}  // namespace lct::importer
