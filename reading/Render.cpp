#include "reading/Render.h"

#include <cstring>

namespace lct {

namespace {

constexpr std::string_view kParagraphBreak = "\r\n\r\n  ";
constexpr std::string_view kLineBreak = "\r\n";

void Terminate(RenderOutput& output) {
  if (output.length < output.buffer.size()) output.buffer[output.length] = '\0';
}

// Places a byte at the write position: over the character there when the
// position lies inside the text, appended otherwise. One byte of the buffer
// always stays free for the terminator.
void WriteByte(RenderOutput& output, char c) {
  if (output.write + 1 >= output.buffer.size()) {
    output.cut = true;
    return;
  }
  output.buffer[output.write] = c;
  ++output.write;
  if (output.write > output.length) {
    output.length = output.write;
    Terminate(output);
  }
}

// The text is not shortened: the next byte written replaces the character
// stepped onto, and a break or the end of the chapter leaves it in place.
void StepBack(RenderOutput& output) {
  if (output.write > 0) --output.write;
}

}  // namespace

void AppendBreak(RenderOutput& output, TagKind kind) {
  std::string_view text;
  if (kind == TagParagraph) text = kParagraphBreak;
  if (kind == TagLineBreak || kind == TagHeading) text = kLineBreak;
  if (output.buffer.empty()) {
    output.cut = !text.empty();
    return;
  }
  const std::size_t end = output.buffer.size() - 1;
  const std::size_t room = output.length < end ? end - output.length : 0;
  const std::size_t count = text.size() < room ? text.size() : room;
  if (count < text.size()) output.cut = true;
  if (count > 0) std::memcpy(output.buffer.data() + output.length, text.data(), count);
  output.length += count;
  Terminate(output);
  if (kind != TagOther) output.write = output.length;
}

bool StartsNumber(std::string_view text) {
  return !text.empty() && IsTextDigit(text[0]);
}

std::size_t NumberLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && IsTextDigit(text[length])) ++length;
  if (length < text.size() && text[length] == ' ') ++length;
  return length;
}

std::size_t RenderChapterText(std::string_view chapter, std::string_view verseSign, bool strong,
                              std::span<char> outputBuffer) {
  RenderOutput output{outputBuffer};
  Terminate(output);

  char verseName[kTagNameBytes] = {};
  std::size_t verseLength = 0;
  if (strong) verseLength = ReadTagName(verseSign, verseName);

  char name[kTagNameBytes];
  long long headingDepth = 0;  // no lower bound: a stray closing tag makes it -1
  bool verseFlag = false;
  std::size_t position = 0;
  while (position < chapter.size() && !output.cut) {
    const std::string_view rest = chapter.substr(position);
    const char c = rest[0];
    if (c == '<') {
      const std::size_t nameLength = ReadTagName(rest, name);
      const TagKind kind = nameLength < kTagNameBytes ? ClassifyTag({name, nameLength}) : TagOther;
      AppendBreak(output, kind);
      const std::size_t tagLength = TagLength(rest);
      if (tagLength == 0) break;
      position += tagLength;
      if (strong) {
        if (kind == TagHeading) ++headingDepth;
        if (kind == TagHeadingEnd) --headingDepth;
        verseFlag = nameLength == verseLength && nameLength < kTagNameBytes &&
                    std::memcmp(name, verseName, nameLength) == 0;
      }
      continue;
    }
    if (strong && headingDepth == 0 && !verseFlag && StartsNumber(rest)) {
      const std::size_t numberLength = NumberLength(rest);
      position += numberLength;
      // Punctuation or a tag right after the number: give up the space in
      // front of it instead, so a full stop joins the word before.
      if (rest[numberLength - 1] != ' ') StepBack(output);
      continue;
    }
    if (c == ' ') {
      if (strong) verseFlag = false;
      const bool collapse = output.write > 0 && output.buffer[output.write - 1] == ' ';
      if (!collapse) WriteByte(output, c);
    } else {
      WriteByte(output, c);
    }
    ++position;
  }
  return output.length;
}

std::string RenderChapterText(std::string_view chapter, std::string_view verseSign, bool strong) {
  std::string text(RenderBufferSize(chapter.size()), '\0');
  text.resize(RenderChapterText(chapter, verseSign, strong, text));
  return text;
}

}  // namespace lct
