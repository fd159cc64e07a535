#include "tests/support/SwordBibles.h"

#include "tests/support/ChildProcess.h"

namespace lct::test {

bool SwordBibleInstalled(const std::string& importer, const std::string& abbreviation,
                         const std::filesystem::path& scratch) {
  // Each line: the module's name, a tab, its abbreviation, a tab, ...
  for (const std::string& line : RunProgram(importer, {"--list"}, scratch).Lines()) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::size_t next = line.find('\t', tab + 1);
    if (line.substr(tab + 1, next - tab - 1) == abbreviation) return true;
  }
  return false;
}

}  // namespace lct::test
