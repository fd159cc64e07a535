// Turning the HTML text of one chapter into the plain text of the view.
//
// A paragraph tag starts a new, indented paragraph; a line-break or heading
// tag starts a new line; every other tag is dropped with everything between
// its "<" and ">". Runs of spaces collapse to one. In Strong mode the Strong
// numbers after the words are left out, but the verse number after each verse
// tag and every number inside a heading stay.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "reading/Tags.h"

namespace lct {

// The output of one rendering. `length` is the end of the text; `write` is
// the write position, normally the end, but inside the text after a step
// back, where the characters from it to the end still belong to the text.
struct RenderOutput {
  std::span<char> buffer;
  std::size_t length = 0;
  std::size_t write = 0;
  bool cut = false;  // something did not fit; the rendering stops
};

// Room for the rendering of an n-byte chapter: every input byte writes at
// most one byte and a tag at most its break text, so 2n + 3 always fit.
constexpr std::size_t RenderBufferSize(std::size_t chapterLength) {
  return (chapterLength + 512) * 2;
}

// Appends the kind's break text at the end of the output text (behind any
// characters past the write position); for every kind but TagOther the write
// position then moves to the end.
void AppendBreak(RenderOutput& output, TagKind kind);

// A Strong number starts at any digit, also one that no space follows.
bool StartsNumber(std::string_view text);
// The digits of the run at the start of `text`, plus its space if one follows.
std::size_t NumberLength(std::string_view text);

// Renders `chapter` into `output` in one pass and returns the length of the
// text, which is terminated when the buffer has room. The verse sign is read
// only in Strong mode. A "<" without a ">" after it ends the rendering.
// With a buffer of RenderBufferSize(chapter.size()) nothing is ever cut; a
// smaller one ends the text where it is full, never overruns.
std::size_t RenderChapterText(std::string_view chapter, std::string_view verseSign, bool strong,
                              std::span<char> output);

// The same into a string allocated once; empty when there is nothing to show.
std::string RenderChapterText(std::string_view chapter, std::string_view verseSign, bool strong);

}  // namespace lct
