#include "search/PlaceText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/core/Format.h"

namespace lct {
namespace {

struct PlaceCase {
  const char16_t* name;
  std::size_t units;  // the buffer's size
};

// Written as wsprintfW writes "%s %d:%d", for names and numbers of every
// kind and for buffers that cut the name, the space or the numbers.
TEST(PlaceText, WritesWhatTheFormatWrites) {
  const std::u16string longName(300, u'Б');
  const PlaceCase cases[] = {
      {u"Бытие", 1024}, {u"", 1024},         {nullptr, 1024},         {u"Song of Songs 2:3", 1024},
      {u"Бытие", 1},    {u"Бытие", 3},       {u"Бытие", 6},           {u"Бытие", 7},
      {u"Бытие", 8},    {u"Бытие", 9},       {longName.c_str(), 256}, {longName.c_str(), 1024},
  };
  // A book's places in order, the same chapter with shorter and longer
  // verses among them, then others of every kind.
  const int numbers[][2] = {{0, 0},     {5, 8},    {5, 9},             {5, 10},    {5, 11},
                            {5, 9},     {6, 1},    {5, 123},           {5, 124},   {3, 99},
                            {3, 100},   {3, 16},   {-1, 0},            {-1, 1},    {150, 176},
                            {150, 1},   {150, 2},  {7, -2},            {7, -1},    {7, 0},
                            {INT_MIN, INT_MAX - 1}, {INT_MIN, INT_MAX}, {INT_MIN, INT_MIN},
                            {INT_MIN, 2},          {12345, -7}};
  for (const PlaceCase& c : cases) {
    std::vector<char16_t> buffer(c.units, u'#');
    PlaceText place(buffer, c.name);
    for (const auto& n : numbers) {
      std::vector<char16_t> expected(c.units, u'#');
      plat::wsprintfW(expected, u"%s %d:%d", c.name, n[0], n[1]);
      EXPECT_EQ(std::u16string(place.Format(n[0], n[1])), std::u16string(expected.data()))
          << "buffer " << c.units << ", numbers " << n[0] << " " << n[1];
      EXPECT_EQ(place.Format(n[0], n[1]), buffer.data());
    }
  }
}

}  // namespace
}  // namespace lct
