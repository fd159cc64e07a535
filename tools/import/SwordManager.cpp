#include "tools/import/SwordManager.h"

#include <markupfiltmgr.h>
#include <swlog.h>
#include <swmgr.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace lct::importer {
namespace {

constexpr std::string_view kZCom = "zCom";
constexpr std::string_view kZCom4 = "zCom4";
constexpr std::uintmax_t kZComEntry = 10;   // block, offset, 16-bit size
constexpr std::uintmax_t kZCom4Entry = 12;  // block, offset, 32-bit size

bool Fits(std::uintmax_t size, std::uintmax_t entry) {
  return size % entry == 0;
}

// Debian's MHCC says zCom4 and holds a zCom index; read so, every entry
// comes out of the wrong place.
class Manager : public sword::SWMgr {
 public:
  explicit Manager(sword::SWFilterMgr* filters) : sword::SWMgr(nullptr, nullptr, false, filters) {}

 protected:
  sword::SWModule* createModule(const char* name, const char* driver,
                                sword::ConfigEntMap& section) override {
    auto dataPath = section.find("DataPath");
    if (driver != nullptr && kZCom4 == driver && dataPath != section.end()) {
      std::filesystem::path data =
          std::filesystem::path(prefixPath != nullptr ? prefixPath : "") / dataPath->second.c_str();
      std::error_code ot;
      std::error_code nt;
      std::uintmax_t otSize = std::filesystem::file_size(data / "ot.bzv", ot);
      std::uintmax_t ntSize = std::filesystem::file_size(data / "nt.bzv", nt);
      std::optional<std::string_view> fitting =
          CommentaryDriverForIndex(ot ? 0 : otSize, nt ? 0 : ntSize);
      if (fitting == kZCom) {
        return sword::SWMgr::createModule(name, kZCom.data(), section);
      }
    }
    return sword::SWMgr::createModule(name, driver, section);
  }
};

}  // namespace

std::optional<std::string_view> CommentaryDriverForIndex(std::uintmax_t otSize,
                                                         std::uintmax_t ntSize) {
  bool zCom = Fits(otSize, kZComEntry) && Fits(ntSize, kZComEntry);
  bool zCom4 = Fits(otSize, kZCom4Entry) && Fits(ntSize, kZCom4Entry);
  if (zCom == zCom4) return std::nullopt;
  return zCom ? kZCom : kZCom4;
}

std::unique_ptr<sword::SWMgr> MakeSwordManager() {
  sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
  auto filters = std::make_unique<sword::MarkupFilterMgr>(sword::FMT_PLAIN);
  // SWMgr owns and deletes its filter manager. Loading after construction
  // lets the override above take part.
  auto manager = std::make_unique<Manager>(filters.release());
  manager->load();
  return manager;
}

}  // namespace lct::importer
