#include "search/FoldCase.h"

namespace lct {

char* FoldCase(char* text) {
  if (text != nullptr) FoldCaseLength(text);
  return text;
}

std::size_t FoldCaseLength(char* text) {
  if (text == nullptr) return 0;
  char* p = text;
  for (; *p != '\0'; ++p) *p = FoldByte(*p);
  return static_cast<std::size_t>(p - text);
}

}  // namespace lct
