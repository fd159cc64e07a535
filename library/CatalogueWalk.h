// Reading the catalogue file lectcat.ini of a module folder line by line.
//
// The module header reader, the module loader and the search walk all read a
// catalogue the same way and differ only in what they do with each line, so
// they share WalkCatalogue and pass their own step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

#include "platform/core/Types.h"

namespace lct {

// Reads one line into `buffer` (cleared first), without its line end and
// terminated, and returns its length; an empty line comes as the single byte
// LF with the result 1. Returns 0 at the end of the file, on a read error (a
// line half read then is dropped), and for no handle, no buffer or a size
// below 2.
//
// A line ends with LF; one CR right before it goes with it, any other CR is
// text. A last line without a line end is delivered like any other. Of a line
// longer than size - 1 bytes the first size - 1 are delivered and the rest up
// to its line end is dropped: handing it on as a line of its own could make
// a key line out of the middle of a text.
//
// One byte is read per call, so the file position is always just past the
// line delivered.
int ReadCatalogueLine(plat::HANDLE file, char* buffer, std::size_t size);

// A line handed to a reader: neither a comment ("//" as its first two bytes)
// nor blank (a lone LF).
struct CatalogueLine {
  const char* text = "";   // as read, without its line end
  const char* key = "";    // terminated; "" unless split
  const char* value = "";  // terminated, may be empty; "" unless split
  bool split = false;      // both a key and a value were found
  int number = 0;          // in the file, from 1, skipped lines counted too

  // Whether the line has both a key and a value and the key is `name`,
  // compared byte for byte, letter case included.
  bool Is(const char* name) const { return split && std::strcmp(key, name) == 0; }
};

enum class CatalogueStep { Continue, Stop };

// Called for every line that is not skipped, also when the split failed, so
// a reader can test its own completeness or stop rule after each one.
using CatalogueReader = std::function<CatalogueStep(const CatalogueLine&)>;

// A catalogue larger than this is not a module's: real ones hold a few
// kilobytes, and a huge one (a sparse file of a gigabyte, say) would stall
// every scan that meets it. It is treated as a catalogue that cannot be
// opened.
inline constexpr std::uint64_t kMaxCatalogueBytes = std::uint64_t{64} << 20;

enum class CatalogueAccess { Readable, Unopened, TooLarge };

// Whether <folder>\lectcat.ini can be walked: Unopened when there is no
// folder, the path does not fit its buffer or the file cannot be opened or
// measured; TooLarge past kMaxCatalogueBytes.
CatalogueAccess CatalogueAccessOf(const char16_t* moduleFolder);

// Opens <folder>\lectcat.ini, reads it from its start and hands each line to
// `reader` until the end of the file or until the reader says Stop; the file
// is closed on every way out. The lines are those ReadCatalogueLine delivers,
// read a block at a time, so a reader that stops early reads little past its
// last line. False when the catalogue is not Readable (CatalogueAccessOf).
bool WalkCatalogue(const char16_t* moduleFolder, const CatalogueReader& reader);

}  // namespace lct
