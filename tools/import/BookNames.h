// The BookNames.xml that translators publish beside their USFM files:
//   <book code="GEN" abbr="Gen" short="Genesis" long="The First Book of Moses" />
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lct::importer {

struct BookNameEntry {
  std::string abbr;
  std::string shortName;
  std::string longName;
};

// By book code in capitals. Elements without a code are skipped; XML
// character references and the five named entities are decoded.
std::map<std::string, BookNameEntry> ParseBookNames(std::string_view xml);

}  // namespace lct::importer
