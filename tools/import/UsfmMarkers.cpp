/*
 * Maps a marker's written name to the kind that decides how the book parser treats it. Classify
 * first picks out milestones by the full name, then reduces the name with BaseName and looks it up
 * in three tables: the mixed one, paragraphs, and character styles. The first match wins, and a
 * name found in none is Unknown. The tables therefore hold names without "+" or trailing digits.
 */
#include "tools/import/UsfmMarkers.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lct::importer {
namespace {

// One row of the mixed table, which lists the markers whose kind is neither Paragraph nor
// Character.
struct MarkerClass {
  std::string_view base;
  MarkerKind kind;
};

// Markers by their name without the nesting "+" and the level digits.
constexpr std::array kMarkers = {
    MarkerClass{"id", MarkerKind::Id},        MarkerClass{"ide", MarkerKind::Info},
    MarkerClass{"rem", MarkerKind::Info},     MarkerClass{"sts", MarkerKind::Info},
    MarkerClass{"usfm", MarkerKind::Info},    MarkerClass{"restore", MarkerKind::Info},
    MarkerClass{"h", MarkerKind::Info},       MarkerClass{"toc", MarkerKind::Info},
    MarkerClass{"toca", MarkerKind::Info},    MarkerClass{"cl", MarkerKind::Info},
    MarkerClass{"cp", MarkerKind::Info},      MarkerClass{"periph", MarkerKind::Info},
    MarkerClass{"mt", MarkerKind::Title},     MarkerClass{"mte", MarkerKind::Title},
    MarkerClass{"imt", MarkerKind::Title},    MarkerClass{"imte", MarkerKind::Title},
    MarkerClass{"s", MarkerKind::Heading},    MarkerClass{"ms", MarkerKind::Heading},
    MarkerClass{"sp", MarkerKind::Heading},   MarkerClass{"qa", MarkerKind::Heading},
    MarkerClass{"is", MarkerKind::Heading},   MarkerClass{"iot", MarkerKind::Heading},
    MarkerClass{"r", MarkerKind::Reference},  MarkerClass{"mr", MarkerKind::Reference},
    MarkerClass{"sr", MarkerKind::Reference}, MarkerClass{"c", MarkerKind::Chapter},
    MarkerClass{"v", MarkerKind::Verse},      MarkerClass{"f", MarkerKind::Note},
    MarkerClass{"fe", MarkerKind::Note},      MarkerClass{"ef", MarkerKind::Note},
    MarkerClass{"x", MarkerKind::Note},       MarkerClass{"ex", MarkerKind::Note},
    MarkerClass{"fig", MarkerKind::Note},     MarkerClass{"va", MarkerKind::AltVerse},
    MarkerClass{"vp", MarkerKind::Note},      MarkerClass{"ca", MarkerKind::Note},
    MarkerClass{"rq", MarkerKind::Note},      MarkerClass{"cat", MarkerKind::Note},
    MarkerClass{"w", MarkerKind::Word},       MarkerClass{"th", MarkerKind::Cell},
    MarkerClass{"thr", MarkerKind::Cell},     MarkerClass{"tc", MarkerKind::Cell},
    MarkerClass{"tcr", MarkerKind::Cell},
};

// The size is written out, so it must change with the list. Too small a number does not compile;
// too large a one leaves empty names at the end, and a marker made only of digits, whose base name
// is empty, would then count as a paragraph.
constexpr std::array<std::string_view, 41> kParagraphs = {
    "p",  "m",  "po",  "pr", "cls", "pmo", "pm",  "pmc", "pmr", "pi", "mi",  "nb", "pc", "ph",
    "q",  "qr", "qc",  "qm", "qd",  "lh",  "li",  "lf",  "lim", "b",  "pb",  "tr", "d",  "lit",
    "sd", "ip", "ipi", "im", "imi", "ipq", "imq", "ipr", "iq",  "ib", "ili", "io", "ie",
};

// The markers used inside notes, such as "fr", "ft" and "xt", are skipped along with the note.
// Their rows matter when they stand outside one: the text is kept and the marker is not reported
// as unknown.
constexpr std::array<std::string_view, 47> kCharacters = {
    "add", "bk",  "dc",  "k",  "nd", "ord",  "pn",  "png", "addpn", "qt", "sig", "sls",
    "tl",  "wj",  "em",  "bd", "it", "bdit", "no",  "sc",  "sup",   "qs", "qac", "litl",
    "rb",  "jmp", "ndx", "wg", "wh", "wa",   "pro", "ior", "iqt",   "fr", "ft",  "fk",
    "fq",  "fqa", "fl",  "fw", "fp", "fv",   "xo",  "xk",  "xq",    "xt", "xta",
};

}  // namespace

// Takes off one leading "+" and all trailing digits, so "+q12" gives "q" and "12" gives an empty
// name. The result is a view into the caller's text and holds only as long as that does.
std::string_view BaseName(std::string_view name) {
  if (!name.empty() && name.front() == '+') name.remove_prefix(1);
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) != 0) {
    name.remove_suffix(1);
  }
  return name;
}

MarkerKind Classify(std::string_view name) {
  // Tested on the full name, since "qt-s" is in no table. The empty name comes from "\*", which
  // closes a milestone.
  if (name.empty() || name.ends_with("-s") || name.ends_with("-e")) return MarkerKind::Milestone;
  std::string_view base = BaseName(name);
  for (const MarkerClass& m : kMarkers) {
    if (m.base == base) return m.kind;
  }
  if (std::find(kParagraphs.begin(), kParagraphs.end(), base) != kParagraphs.end()) {
    return MarkerKind::Paragraph;
  }
  if (std::find(kCharacters.begin(), kCharacters.end(), base) != kCharacters.end()) {
    return MarkerKind::Character;
  }
  return MarkerKind::Unknown;
}

}  // namespace lct::importer
