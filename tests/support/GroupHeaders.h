// SourceList's three group headers as the user sees them, and as
// lectaria-cli prints them (UTF-8). Written out here rather than taken from
// the shell, so that a changed header fails the tests.
#pragma once

#include <string>

namespace lct::test {

inline const std::u16string kBibleHeader = u"-------ПЕРЕВОДЫ БИБЛИИ-------";
inline const std::u16string kOtherHeader = u"-------ДРУГИЕ КНИГИ-------";
inline const std::u16string kCommentaryHeader = u"-------КОМЕНТАРИИ-------";

namespace utf8 {
inline const std::string kBibleHeader = "-------ПЕРЕВОДЫ БИБЛИИ-------";
inline const std::string kOtherHeader = "-------ДРУГИЕ КНИГИ-------";
inline const std::string kCommentaryHeader = "-------КОМЕНТАРИИ-------";
}  // namespace utf8

}  // namespace lct::test
