// The item list's count of changes other than appends, by which a view
// knows that only new lines came at the end.
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/controls/Models.h"

namespace plat {
namespace {

TEST(ItemReshapesTest, AppendsLeaveTheCountAndEverythingElseMovesIt) {
  ItemListModel model;
  EXPECT_EQ(model.Insert(-1, u"a"), 0);
  EXPECT_EQ(model.Insert(1, u"b"), 1);  // at the end, by its index
  EXPECT_EQ(model.reshapes, 0u);
  model.Insert(0, u"c");
  EXPECT_EQ(model.reshapes, 1u);
  model.Erase(0);  // a, b are left
  EXPECT_EQ(model.reshapes, 2u);
  model.InsertSorted(u"c");  // after the last: an append
  EXPECT_EQ(model.reshapes, 2u);
  model.InsertSorted(u"a0");  // between a and b
  EXPECT_EQ(model.reshapes, 3u);
  model.Clear();
  EXPECT_EQ(model.reshapes, 4u);
  EXPECT_EQ(model.Insert(5, u"x"), -1);  // refused: nothing changed
  EXPECT_EQ(model.reshapes, 4u);
}

}  // namespace
}  // namespace plat
