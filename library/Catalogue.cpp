/*
 * Scans one catalogue line for its key, its value or a yes flag. The two splitters work
 * independently from the same untouched line, so one can succeed where the other fails.
 */
#include "library/Catalogue.h"

#include <cstring>

namespace lct {

namespace {

// Copies [begin, end) into `output`, terminated, cut to fit.
void CopyCut(const char* begin, const char* end, std::span<char> output) {
  // Keeps output.size() - 1 below from wrapping around, which would defeat the cut.
  if (output.empty()) return;
  std::size_t length = static_cast<std::size_t>(end - begin);
  if (length > output.size() - 1) length = output.size() - 1;
  std::memcpy(output.data(), begin, length);
  output[length] = '\0';
}

}  // namespace

bool IsCatalogueSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool SplitKey(const char* line, std::span<char> key) {
  if (line == nullptr) return false;
  const char* start = line;
  while (*start != '\0' && IsCatalogueSpace(*start)) ++start;
  if (*start == '\0') return false;
  // The first byte is taken unchecked, so "=a=b" gives the key "=a", while SplitValue gives "a=b".
  const char* end = start + 1;
  while (*end != '\0' && *end != '=' && !IsCatalogueSpace(*end)) ++end;
  if (*end == '\0') return false;
  CopyCut(start, end, key);
  return true;
}

bool SplitValue(const char* line, std::span<char> value) {
  if (line == nullptr) return false;
  const char* equals = std::strchr(line, '=');
  if (equals == nullptr) return false;
  const char* start = equals + 1;
  while (*start != '\0' && IsCatalogueSpace(*start)) ++start;
  // Trimming stops at start, so a value of white space alone comes out empty.
  const char* end = start + std::strlen(start);
  while (end > start && IsCatalogueSpace(end[-1])) --end;
  CopyCut(start, end, value);
  return true;
}

bool IsYes(const char* value) {
  return value != nullptr && (value[0] == 'Y' || value[0] == 'y');
}

}  // namespace lct
