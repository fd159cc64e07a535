/*
 * Runs the check of a module from start to end and gives the kinds of finding their printed names.
 * CheckModule settles the code page first, then lets the catalogue check fill the facts the book
 * check works from, and gathers what both report in one Findings.
 */
#include "reading/check/ModuleCheck.h"

#include "library/ModuleCodePage.h"
#include "platform/core/CodePage.h"

#include "reading/check/BookCheck.h"
#include "reading/check/CatalogueCheck.h"
#include "reading/check/CheckFindings.h"

namespace lct {

// The switch has no default label, so compilers that warn about unhandled enumerators point out a
// kind added without a name. The last return serves values outside the enumeration.
const char* CheckKindName(CheckKind kind) {
  switch (kind) {
    case CheckKind::NoCatalogue: return "no-catalogue";
    case CheckKind::CatalogueTooLarge: return "catalogue-too-large";
    case CheckKind::ByteOrderMark: return "byte-order-mark";
    case CheckKind::ZeroByte: return "zero-byte";
    case CheckKind::LineTooLong: return "line-too-long";
    case CheckKind::NoFinalLineEnd: return "no-final-line-end";
    case CheckKind::UndefinedByte: return "undefined-byte";
    case CheckKind::NameCase: return "name-case";
    case CheckKind::BookFileMissing: return "book-file-missing";
    case CheckKind::EntryNotListed: return "entry-not-listed";
    case CheckKind::KeyPending: return "key-pending";
    case CheckKind::SearchNumbering: return "search-numbering";
    case CheckKind::TooManyBooks: return "too-many-books";
    case CheckKind::ModuleKeyAfterBooks: return "module-key-after-books";
    case CheckKind::ModuleKeyMissing: return "module-key-missing";
    case CheckKind::ModuleNotListed: return "module-not-listed";
    case CheckKind::ChapterCount: return "chapter-count";
    case CheckKind::PathNameSemicolon: return "pathname-semicolon";
    case CheckKind::ControlCharacter: return "control-character";
  }
  return "unknown";
}

ModuleCheck CheckModule(const std::u16string& folder) {
  ModuleCheck result;
  const plat::UINT named = ReadModuleCodePage(folder.c_str());
  // Has to stand before the two checks and outlive them, since the byte checks ask CheckCodePage
  // for the page.
  const check::CheckCodePageScope codePage(named);
  result.codePage = check::CheckCodePage();
  // Tests named, not result.codePage, because CP_ACP is the value that stands for a catalogue
  // without a page of its own.
  result.codePageNamed = named != plat::CP_ACP;
  check::Findings findings;
  check::CatalogueFacts facts;
  result.readable = check::CheckCatalogue(folder, findings, facts);
  if (result.readable) check::CheckBooks(folder, facts, findings);
  result.findings = findings.Take();
  return result;
}

}  // namespace lct
