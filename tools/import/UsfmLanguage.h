// The language of a folder of USFM files, from the metadata published
// beside them, where there is any.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lct::importer {

// The language code of a Digital Bible Library metadata.xml
// (<language><iso>rus</iso>), or of a Paratext Settings.xml
// (<LanguageIsoCode>rus:::</LanguageIsoCode>); empty when neither names one.
std::string UsfmFolderLanguage(const std::filesystem::path& folder);

// The same, from the text of one such file.
std::string LanguageOfMetadata(std::string_view xml);

}  // namespace lct::importer
