/*
 * Formats text into a fixed buffer for narrow and wide characters alike, knowing "%d", "%i", "%s"
 * and "%%". Both entry points run the same template, which walks the format, takes arguments in
 * order and hands units to a bounded writer. Output that does not fit is cut off, and the result
 * is the count written without the terminator.
 */
#include "platform/core/Format.h"

#include <algorithm>

namespace plat {

namespace {

constexpr std::uint64_t kDecimalBase = 10;
constexpr std::size_t kMaxDigits = 20;  // 2^64 has 20 decimal digits

template <typename Unit>
class Writer {
 public:
  explicit Writer(std::span<Unit> buffer) : buffer_(buffer) {}

  void Put(Unit unit) {
    // Keeps one place for the terminator: a buffer of 4 takes "123" of "12345". Adding on the left
    // avoids size() - 1, which would wrap for an empty buffer.
    if (written_ + 1 < buffer_.size()) buffer_[written_++] = unit;
  }

  template <typename Source>
  void PutText(const Source* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) Put(static_cast<Unit>(text[i]));
  }

  void PutNumber(const FormatArg& arg) {
    if (arg.negative) Put(static_cast<Unit>('-'));
    std::array<Unit, kMaxDigits> digits{};
    std::size_t count = 0;
    std::uint64_t rest = arg.magnitude;
    // Digits come out lowest first, 305 as 5, 0, 3, and are put in reverse. The body runs at least
    // once, so 0 prints "0".
    do {
      digits[count++] = static_cast<Unit>('0' + rest % kDecimalBase);
      rest /= kDecimalBase;
    } while (rest != 0);
    while (count > 0) Put(digits[--count]);
  }

  int Finish() {
    if (!buffer_.empty()) buffer_[written_] = Unit{0};
    return static_cast<int>(written_);
  }

 private:
  std::span<Unit> buffer_;
  std::size_t written_ = 0;
};

template <typename Unit>
int Format(std::span<Unit> buffer, const Unit* format, std::span<const FormatArg> args) {
  Writer<Unit> out(buffer);
  if (!format) return out.Finish();
  static constexpr char kNull[] = "(null)";
  std::size_t next = 0;
  for (const Unit* p = format; *p; ++p) {
    if (*p != static_cast<Unit>('%')) {
      out.Put(*p);
      continue;
    }
    // This may be the terminator: a "%" at the end is then written as it stands. In "%5d" the "5"
    // is no conversion, so the text is copied and no argument is used.
    Unit conversion = p[1];
    if (conversion == static_cast<Unit>('%')) {
      out.Put(conversion);
      ++p;
      continue;
    }
    bool isText = conversion == static_cast<Unit>('s');
    bool isNumber = conversion == static_cast<Unit>('d') || conversion == static_cast<Unit>('i');
    if (!isText && !isNumber) {
      out.Put(*p);  // not a conversion: the "%" stands as written
      continue;
    }
    ++p;
    // A conversion without an argument prints nothing: "%d,%d" with just 7 gives "7,".
    if (next >= args.size()) continue;
    const FormatArg& arg = args[next++];
    if (isNumber) {
      if (arg.kind == FormatArg::Kind::Number) out.PutNumber(arg);
      continue;
    }
    // Text of the other character width is not converted; it uses up its argument and prints
    // nothing.
    constexpr FormatArg::Kind own = sizeof(Unit) == 1 ? FormatArg::Kind::Text8 : FormatArg::Kind::Text16;
    if (arg.kind == FormatArg::Kind::Number) continue;
    if (!arg.text16 && !arg.text8) {
      out.PutText(kNull, sizeof kNull - 1);
    } else if (arg.kind == own && own == FormatArg::Kind::Text16) {
      out.PutText(arg.text16, arg.length16);
    } else if (arg.kind == own) {
      out.PutText(arg.text8, arg.length8);
    }
  }
  return out.Finish();
}

}  // namespace

int FormatW(std::span<WCHAR> buffer, LPCWSTR format, std::span<const FormatArg> args) {
  return Format<WCHAR>(buffer, format, args);
}

int FormatA(std::span<CHAR> buffer, LPCSTR format, std::span<const FormatArg> args) {
  return Format<CHAR>(buffer, format, args);
}

}  // namespace plat
