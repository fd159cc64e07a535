// Checking the book files a catalogue names: that they open under their
// exact names, their bytes, and their chapter markers against ChapterQty.
#pragma once

#include <string>

#include "reading/check/CatalogueCheck.h"
#include "reading/check/CheckFindings.h"

namespace lct::check {

// The files of the books the loader lists, then those only the search reads.
void CheckBooks(const std::u16string& folder, const CatalogueFacts& facts, Findings& findings);

}  // namespace lct::check
