// The letter-case fold of a search, chosen by the module's code page.
//
// Three folds, each for its own reason:
// - code page 1251, and every module that names no code page: the byte
//   table of FoldCase.h (A to Z, А to Я and Ё only), as the search has
//   always folded;
// - another single-byte code page: each capital that the platform's UTF-16
//   fold lowers, when the code page holds its small letter (À to Þ in 1252,
//   Α to Ω in 1253, ...);
// - UTF-8 (65001): what the platform's UTF-16 fold lowers, on the UTF-8
//   bytes themselves, so that the tokens are still found as runs of bytes.
//   Those letters are all two bytes or fewer; a fold never lengthens the
//   text, and only capital I with dot above (two bytes) becomes one ("i").
// Bytes of no letter, and invalid UTF-8, stay as they are.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"

namespace lct {

class TextFold {
 public:
  enum class Kind { Cp1251, SingleByte, Utf8 };

  // CP_ACP (0) and 1251 give the 1251 fold, whatever CP_ACP stands for.
  static const TextFold& ForCodePage(plat::UINT codePage);

  Kind kind() const { return kind_; }

  // Folds `length` bytes of `in` into `out` (the same place, or one that
  // does not overlap it) and returns the folded length, at most `length`.
  std::size_t Copy(char* out, const char* in, std::size_t length) const;
  // Folds a terminated text in place, terminator moved along.
  void Fold(char* text) const;

  // The bytes of the character at the start of `text` as this fold takes
  // them (one in the single-byte folds; in UTF-8 a lead and all its
  // continuations), 0 when they are no whole character.
  std::size_t CharacterBytes(std::string_view text) const;
  // Every run of bytes that this fold turns into `character`, each once:
  // what may stand in the unfolded text where the folded text holds it.
  // Bytes that are no whole character have none.
  std::vector<std::string> Preimages(std::string_view character) const;

 private:
  explicit TextFold(Kind kind) : kind_(kind) {}
  static TextFold SingleByte(plat::UINT codePage);

  Kind kind_;
  std::array<unsigned char, 256> bytes_{};  // SingleByte: each byte's fold
};

}  // namespace lct
