/*
 * Checks, with data in memory and no display, how a shell request becomes the argument list for
 * xdg-open and how a palette picture becomes enlarged RGBA bytes.
 */
#include <gtest/gtest.h>

#include "platform/gui/DesktopShell.h"
#include "platform/gui/Icons.h"

namespace plat::gui {
namespace {

TEST(DesktopShellTest, OpenerGetsTheLinkAsOneArgument) {
  ShellRequest mail;
  // A shell would end the command at the semicolon. As one element of an argument list, the whole
  // text stays part of the link.
  mail.file = u"mailto:maker@example.org?subject=Lectaria; rm -rf ~";
  EXPECT_EQ(OpenerCommand(mail),
            (std::vector<std::string>{"xdg-open",
                                      "mailto:maker@example.org?subject=Lectaria; rm -rf ~"}));
  // The verb "open" gives the same command as no verb; another verb or a missing file gives an
  // empty list.
  mail.verb = u"open";
  EXPECT_EQ(OpenerCommand(mail).size(), 2u);
  mail.verb = u"print";
  EXPECT_TRUE(OpenerCommand(mail).empty());
  EXPECT_TRUE(OpenerCommand(ShellRequest{}).empty());
}

TEST(IconsTest, PicturesAreScaledWithSquarePixelsAndTransparency) {
  IconImage picture;
  picture.width = 2;
  picture.height = 1;
  picture.pixels = {1, 0};
  picture.palette[1] = RGB(0x10, 0x20, 0x30);
  picture.transparentIndex = 0;
  const std::vector<unsigned char> rgba = ScaledRgba(picture, 2);
  ASSERT_EQ(rgba.size(), 4u * 2 * 4);
  // Row 0 and row 1 alike: two opaque pixels of colour 1, two clear ones.
  for (int row = 0; row < 2; ++row) {
    // A row has 4 pixels of 4 bytes, so row 1 starts at byte 16. Bytes 11 and 15 are the alpha of
    // the two clear pixels.
    const unsigned char* line = &rgba[static_cast<std::size_t>(row) * 16];
    EXPECT_EQ((std::vector<unsigned char>(line, line + 8)),
              (std::vector<unsigned char>{0x10, 0x20, 0x30, 0xFF, 0x10, 0x20, 0x30, 0xFF}));
    EXPECT_EQ(line[11], 0);
    EXPECT_EQ(line[15], 0);
  }
}

TEST(IconsTest, AShortPictureStaysClearWhereItHasNoPixels) {
  IconImage picture;
  picture.width = 2;
  picture.height = 2;
  // One pixel for a picture of four: the other three must come out with alpha 0 and not be read
  // from beyond the vector.
  picture.pixels = {1};
  picture.palette[1] = RGB(1, 2, 3);
  const std::vector<unsigned char> rgba = ScaledRgba(picture, 1);
  ASSERT_EQ(rgba.size(), 16u);
  EXPECT_EQ(rgba[3], 0xFF);
  EXPECT_EQ(rgba[7], 0);
  EXPECT_EQ(rgba[15], 0);
}

}  // namespace
}  // namespace plat::gui
